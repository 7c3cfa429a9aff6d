#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QStringList>

// Independent reader of the G-code text the board takes: every line split into letter-number
// words (a line that is not only such words is kept as malformed), and the motion lines read
// as moves with their laser words.
struct GCodeProgram
{
    struct Line
    {
        QString text;
        bool wellFormed = true;
        QList<QPair<QChar, double>> words;
        bool has(QChar letter) const;
        // The first value of a letter, or fallback.
        double value(QChar letter, double fallback = 0) const;
        // The letter and whole number of the first G or M word ("G1", "M106"), or empty.
        QString command() const;
    };

    // One G0/G1 line with its target and the S, F, Q, P words present on it.
    struct Move
    {
        bool rapid = false;
        QPointF to;
        QMap<QChar, double> words;
    };

    QStringList lines;
    QList<Line> parsed;
    QList<Move> moves;
    // Consecutive feeds after each rapid move, the rapid's target first.
    QList<QList<QPointF>> paths;

    static GCodeProgram parse(const QByteArray &text);
    // Command of each line in order ("G0", "M4", ...); lines without one give their text.
    QStringList commands() const;
    bool wellFormed() const;
};
