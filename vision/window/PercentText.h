#pragma once

#include "DecimalInput.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <optional>

// The window's percentage edits: a fraction shown as whole percent ("35%"), and an edit's text read
// back (trimmed, every "%" removed, held to 0..100); nullopt when it is no number.
inline QString percentText(double fraction)
{
    return QString::number(fraction * 100.0, 'f', 0) + QLatin1Char('%');
}

inline std::optional<double> percentValue(const QString &text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char('%'), Qt::CaseInsensitive);
    double v = 0;
    if (!DecimalInput::parse(t, v))
        return std::nullopt;
    return std::clamp(v, 0.0, 100.0);
}
