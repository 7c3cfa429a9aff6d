/*
 * Turns plot text into polylines by following a pen. parse cuts the text at semicolons and finds
 * the commands in each piece, runCommand changes the pen state and reads coordinate pairs, and
 * plot moves the pen and collects points. The pen's position, its up or down state and the
 * absolute or relative mode carry over from one command to the next, so commands must run in file
 * order.
 */
#include "vector/HpglReader.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>

#include <cmath>
#include <limits>

namespace {
bool isUpper(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

bool isAsciiLetter(QChar c)
{
    return isUpper(c) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Signed decimal numbers in order; anything else separates them.
QList<double> numbers(QStringView text)
{
    QList<double> out;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const qsizetype start = i;
        // A sign starts a new number, so "10-5" gives 10 and -5. Likewise a second point ends the
        // number: "1.2.3" gives 1.2 and 0.3.
        if (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))
            ++i;
        while (i < n && isDigit(text[i]))
            ++i;
        if (i < n && text[i] == QLatin1Char('.')) {
            ++i;
            while (i < n && isDigit(text[i]))
                ++i;
        }
        // A lone sign or point parses as nothing; digits too many for a double read as infinite,
        // so that the range check refuses them rather than the pairs shifting.
        const QStringView token = text.mid(start, i - start);
        bool ok = false;
        const double v = token.toDouble(&ok);
        bool hasDigit = false;
        for (QChar c : token)
            hasDigit = hasDigit || isDigit(c);
        if (ok)
            out.append(v);
        else if (hasDigit)
            out.append(std::numeric_limits<double>::infinity());
        // Nothing was consumed, so this character is a separator; without the step the loop would
        // never end.
        if (i == start)
            ++i;
    }
    return out;
}
}

bool HpglReader::readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        m_error = file.errorString();
        qDebug() << "vector.cpp/HpglReader.cpp HpglReader::readFile: plt file error :" << m_error;
        return false;
    }
    return parse(QString::fromUtf8(file.readAll()));
}

bool HpglReader::parse(const QString &text)
{
    // All state is reset, so one reader can parse several texts in turn.
    m_error.clear();
    m_commands.clear();
    m_polylines.clear();
    m_current.clear();
    m_pen = QPointF(0, 0);
    m_penDown = false;
    m_relative = false;

    const QStringList pieces = text.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    for (const QString &raw : pieces) {
        const QString piece = raw.trimmed();
        // Added before its commands run, so that the list's size is the piece's number, counted
        // from 1, in the error message.
        m_commands.append(piece);
        qsizetype i = 0;
        const qsizetype n = piece.size();
        while (i < n) {
            // Two capitals start a command, and one piece may hold several: "PU0,0PD10,10" runs as
            // two. Other characters found here are stepped over.
            if (i + 1 < n && isUpper(piece[i]) && isUpper(piece[i + 1])) {
                const QStringView mnemonic = QStringView(piece).mid(i, 2);
                if (mnemonic == QLatin1String("LB"))
                    break; // label text is not geometry
                qsizetype end = i + 2;
                while (end < n && !isAsciiLetter(piece[end]))
                    ++end;
                if (!runCommand(mnemonic, QStringView(piece).mid(i + 2, end - i - 2))) {
                    m_error = QCoreApplication::translate("HpglReader",
                                                          "Command %1 of the plot file (\"%2\") reaches beyond %3 plotter units.")
                                  .arg(m_commands.size())
                                  .arg(piece.left(40))
                                  .arg(kMaxCoordinate);
                    qWarning() << "vector.cpp/HpglReader.cpp HpglReader::parse:" << m_error;
                    // Polylines finished before the bad command are dropped too, so a refused file
                    // gives no partial drawing.
                    m_polylines.clear();
                    m_current.clear();
                    return false;
                }
                i = end;
            } else {
                ++i;
            }
        }
    }
    // No pen-up move need follow the last line, so it is closed here.
    finishPolyline();
    return true;
}

bool HpglReader::runCommand(QStringView mnemonic, QStringView params)
{
    if (mnemonic == QLatin1String("PU"))
        m_penDown = false;
    else if (mnemonic == QLatin1String("PD"))
        m_penDown = true;
    else if (mnemonic == QLatin1String("PA"))
        m_relative = false;
    else if (mnemonic == QLatin1String("PR"))
        m_relative = true;
    else
        return true;

    const QList<double> values = numbers(params);
    // Values are taken in pairs, and an odd last one is ignored: "PD1,2,3" draws to (1, 2) only.
    for (qsizetype k = 0; k + 1 < values.size(); k += 2) {
        QPointF p(values.at(k), values.at(k + 1));
        // plot updates the pen after each pair, so offsets add up: from the origin, 10,0,10,0 ends
        // at (20, 0).
        if (m_relative)
            p += m_pen;
        // Negated so that NaN fails too.
        if (!(std::abs(p.x()) <= kMaxCoordinate && std::abs(p.y()) <= kMaxCoordinate))
            return false;
        plot(p);
    }
    return true;
}

void HpglReader::plot(const QPointF &target)
{
    if (m_penDown) {
        // A line begins where the pen already stands, not at the first target.
        if (m_current.isEmpty())
            m_current.append(m_pen);
        // A raised move to the same spot does not break the line: PD10,0;PU10,0;PD10,10 from the
        // origin gives one polyline of three points.
        m_current.append(target);
    } else if (target != m_pen) {
        finishPolyline();
    }
    m_pen = target;
}

void HpglReader::finishPolyline()
{
    if (m_current.size() >= 2)
        m_polylines.append(m_current);
    m_current.clear();
}
