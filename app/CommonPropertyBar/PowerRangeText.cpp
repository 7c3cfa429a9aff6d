#include "CommonPropertyBar/PowerRangeText.h"

#include "DecimalInput.h"

#include <QStringList>

#include <cmath>
#include <limits>

namespace {
bool toInt32(const QString &part, int &value)
{
    bool ok = false;
    value = part.toInt(&ok, 10);
    return ok;
}

// Integer part of a finished part; a decimal keeps its integer part, anything else is 0.
int finishedPart(const QString &part)
{
    int value = 0;
    if (toInt32(part, value))
        return value;
    double d = 0;
    if (!DecimalInput::parse(part, d) || std::abs(d) > double(std::numeric_limits<int>::max()))
        return 0;
    return int(std::trunc(d));
}
} // namespace

PowerRangeEntry parsePowerRange(const QString &text, int oldLower, int oldUpper, int cursor)
{
    const qsizetype dash = text.indexOf(QLatin1Char('-'));
    const QStringList parts = text.split(QLatin1Char('-'), Qt::KeepEmptyParts);
    const QString lowerPart = parts.value(0);
    const QString upperPart = parts.size() >= 2 ? parts.at(1) : QString();

    PowerRangeEntry out;
    int v = 0;
    if (lowerPart.isEmpty())
        out.lower = 0;
    else if (!toInt32(lowerPart, v))
        out.lower = oldLower;
    else
        out.lower = qMin(v, 100);
    if (upperPart.isEmpty())
        out.upper = 100;
    else if (!toInt32(upperPart, v))
        out.upper = oldUpper;
    else
        out.upper = qMin(v, 100);

    const QString lowerText = QString::number(out.lower);
    out.text = lowerText + QLatin1Char('-') + QString::number(out.upper);
    if (dash < 0 || cursor <= dash)
        out.cursor = qMin(cursor, int(lowerText.size()));
    else
        out.cursor = qMin(int(lowerText.size() + cursor - dash), int(out.text.size()));
    return out;
}

bool parseFinishedPower(const QString &text, int &lower, int &upper)
{
    const qsizetype dash = text.indexOf(QLatin1Char('-'));
    if (dash < 0) {
        lower = finishedPart(text);
        upper = 100;
        return false;
    }
    lower = finishedPart(text.left(dash));
    upper = finishedPart(text.mid(dash + 1));
    return true;
}
