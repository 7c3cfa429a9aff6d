#include "TopCommonWindows/DrawToolBar.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

// Readers of the path data that the document converters write; pure functions of their text.

QPainterPath DrawToolBar::parseSvgPathData(const QString &d)
{
    QStringList tokens;
    QString number;
    auto endNumber = [&] {
        if (!number.isEmpty())
            tokens.append(number);
        number.clear();
    };
    for (const QChar ch : d) {
        if (ch.isLetter()) {
            endNumber();
            tokens.append(QString(ch));
        } else if (ch.isSpace() || ch == QLatin1Char(',') || ch == QLatin1Char(';') || ch == QChar(0x85)
                   || ch == QChar(0xA0)) {
            endNumber();
        } else {
            number.append(ch);
        }
    }
    endNumber();

    QPainterPath path;
    QChar command = QLatin1Char('M');
    QPointF current;
    QPointF start;
    qsizetype i = 0;
    const QLocale c = QLocale::c();
    auto toNumber = [&](const QString &t, double *v) {
        bool ok = false;
        *v = c.toDouble(t, &ok);
        return ok && std::isfinite(*v);
    };
    while (i < tokens.size()) {
        double probe = 0;
        if (tokens.at(i).front().isLetter()) {
            command = tokens.at(i).front();
            ++i;
        } else if (!toNumber(tokens.at(i), &probe)) {
            ++i; // neither letter nor number: skipped so the walk always advances
            continue;
        }
        QList<double> nums;
        double v = 0;
        while (i < tokens.size() && toNumber(tokens.at(i), &v)) {
            nums.append(v);
            ++i;
        }
        const bool relative = command.isLower();
        const QChar upper = command.toUpper();
        if (upper.unicode() > 0xFF)
            continue;
        auto at = [&](qsizetype k, const QPointF &base) {
            return QPointF(nums.at(k), nums.at(k + 1)) + (relative ? base : QPointF());
        };
        switch (upper.toLatin1()) {
        case 'M':
            for (qsizetype g = 0; g + 2 <= nums.size(); g += 2) {
                const QPointF p = at(g, current);
                if (g == 0) {
                    path.moveTo(p);
                    start = p;
                } else {
                    path.lineTo(p);
                }
                current = p;
            }
            break;
        case 'L':
            for (qsizetype g = 0; g + 2 <= nums.size(); g += 2) {
                current = at(g, current);
                path.lineTo(current);
            }
            break;
        case 'H':
            if (!nums.isEmpty()) {
                current.setX(nums.front() + (relative ? current.x() : 0));
                path.lineTo(current);
            }
            break;
        case 'V':
            if (!nums.isEmpty()) {
                current.setY(nums.front() + (relative ? current.y() : 0));
                path.lineTo(current);
            }
            break;
        case 'C':
            for (qsizetype g = 0; g + 6 <= nums.size(); g += 6) {
                const QPointF base = current;
                current = at(g + 4, base);
                path.cubicTo(at(g, base), at(g + 2, base), current);
            }
            break;
        case 'Q':
            for (qsizetype g = 0; g + 4 <= nums.size(); g += 4) {
                const QPointF base = current;
                current = at(g + 2, base);
                path.quadTo(at(g, base), current);
            }
            break;
        case 'A':
            for (qsizetype g = 0; g + 7 <= nums.size(); g += 7) {
                current = at(g + 5, current);
                path.lineTo(current);
            }
            break;
        case 'Z':
            path.closeSubpath();
            current = start;
            break;
        default:
            break;
        }
    }
    return path;
}

QPainterPath DrawToolBar::parsePolylinePoints(const QString &points)
{
    static const QRegularExpression split(QStringLiteral("[,\\s]+"));
    const QStringList parts = points.split(split, Qt::SkipEmptyParts);
    QPainterPath path;
    if (parts.size() < 2)
        return path;
    path.moveTo(parts.at(0).toDouble(), parts.at(1).toDouble());
    for (qsizetype i = 2; i + 1 < parts.size(); i += 2)
        path.lineTo(parts.at(i).toDouble(), parts.at(i + 1).toDouble());
    return path;
}
