/*
 * Splits G-code text into lines, cuts each line into letter-number words, and builds moves and
 * paths from those words in the same pass. The queries on a line search its words in order, so the
 * first match counts. commands and wellFormed read the lines that parse has stored.
 */
#include "GCodeProgram.h"

#include <QRegularExpression>

#include <cmath>

bool GCodeProgram::Line::has(QChar letter) const
{
    for (const auto &w : words)
        if (w.first == letter)
            return true;
    return false;
}

double GCodeProgram::Line::value(QChar letter, double fallback) const
{
    for (const auto &w : words)
        if (w.first == letter)
            return w.second;
    return fallback;
}

QString GCodeProgram::Line::command() const
{
    for (const auto &w : words) {
        // A fractional number is passed over and the search goes on. G01 reads as G1, since the
        // number is printed anew.
        if ((w.first == QLatin1Char('G') || w.first == QLatin1Char('M')) && w.second == std::floor(w.second))
            return QString(w.first) + QString::number(qint64(w.second));
    }
    return QString();
}

GCodeProgram GCodeProgram::parse(const QByteArray &text)
{
    static const QRegularExpression word(QStringLiteral("\\s*([A-Z])(-?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+))\\s*"));
    GCodeProgram p;
    p.lines = QString::fromLatin1(text).split(QLatin1Char('\n'));
    if (!p.lines.isEmpty() && p.lines.last().isEmpty())
        p.lines.removeLast();
    for (const QString &text : std::as_const(p.lines)) {
        Line line;
        line.text = text;
        qsizetype at = 0;
        while (at < text.size()) {
            // Anchoring stops the match from skipping over stray characters. Words read before a
            // bad spot are kept, so such a line can still give a move.
            const auto m = word.match(text, at, QRegularExpression::NormalMatch,
                                      QRegularExpression::AnchorAtOffsetMatchOption);
            if (!m.hasMatch()) {
                line.wellFormed = false;
                break;
            }
            line.words.append({m.captured(1).at(0), m.captured(2).toDouble()});
            at = m.capturedEnd();
        }
        p.parsed.append(line);

        const QString command = line.command();
        // Coordinates are not carried over from earlier lines: a G1 with X alone gives no move.
        if ((command != QLatin1String("G0") && command != QLatin1String("G1")) || !line.has(QLatin1Char('X'))
            || !line.has(QLatin1Char('Y')))
            continue;
        Move mv;
        mv.rapid = command == QLatin1String("G0");
        mv.to = QPointF(line.value(QLatin1Char('X')), line.value(QLatin1Char('Y')));
        for (QChar letter : {QLatin1Char('S'), QLatin1Char('F'), QLatin1Char('Q'), QLatin1Char('P')})
            if (line.has(letter))
                mv.words.insert(letter, line.value(letter));
        p.moves.append(mv);
        // A G0 followed by two G1 lines gives one path of three points; a feed with no path yet
        // opens its own.
        if (mv.rapid || p.paths.isEmpty())
            p.paths.append(QList<QPointF>());
        p.paths.last().append(mv.to);
    }
    return p;
}

QStringList GCodeProgram::commands() const
{
    QStringList out;
    for (const Line &l : parsed)
        out.append(l.command().isEmpty() ? l.text : l.command());
    return out;
}

bool GCodeProgram::wellFormed() const
{
    for (const Line &l : parsed)
        if (!l.wellFormed)
            return false;
    return true;
}
