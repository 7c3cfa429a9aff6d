#pragma once

#include "CommonApi.h"
#include "DecimalInput.h"

#include <QString>
#include <QtGlobal>

#include <cmath>

// Number and board helpers shared by the mark panel's parameter and layer code.
namespace markpanel {

// A number as a field shows it: six significant digits, the language's separator.
inline QString shown(double v)
{
    return DecimalInput::general(v);
}

// Text of an edit as a number, 0 when it is none.
inline double numberOf(const QString &text)
{
    return DecimalInput::toDouble(text);
}

inline int intPart(double v)
{
    if (!std::isfinite(v))
        return 0;
    return int(qBound(-2147483648.0, std::trunc(v), 2147483647.0));
}

inline bool isKqL()
{
    return CommonApi::GlobalDevInfo.devModel.contains(QLatin1String("KQ-L"));
}

inline bool isKqD()
{
    return CommonApi::GlobalDevInfo.devModel.contains(QLatin1String("KQ-D"));
}

} // namespace markpanel
