#pragma once

#include <QLocale>
#include <QString>

#include <cmath>

// Numbers typed into the 3D pages or read from their files: finite, C locale, surrounding blanks
// ignored. Without a number, out is left as it was and the answer is false.
inline bool finiteNumber(const QString &text, double &out)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

// The same read by QLocale::c(), which also takes group separators ("1,000").
inline bool finiteCLocaleNumber(const QString &text, double &out)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v))
        return false;
    out = v;
    return true;
}
