#pragma once

#include "DecimalInput.h"

#include <QCoreApplication>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <optional>

// Light-source codes and value conversions shared by the cutting settings editor's code files.
namespace CuttingSettingsFields {

// Codes 1, 2 and 4 are the red channel, 0, 3, 5 and 7 the blue one; 6 is never listed.
inline bool isRedSource(int code) { return code == 1 || code == 2 || code == 4; }
inline bool isBlueSource(int code) { return code == 0 || code == 3 || code == 5 || code == 7; }

inline QString sourceText(int code)
{
    switch (code) {
    case 0: return QCoreApplication::translate("CuttingSettingsWidget", "蓝光");
    case 1: return QCoreApplication::translate("CuttingSettingsWidget", "光纤");
    case 2: return QCoreApplication::translate("CuttingSettingsWidget", "MOPA");
    case 3: return QCoreApplication::translate("CuttingSettingsWidget", "CO₂(二氧化碳)");
    case 4: return QCoreApplication::translate("CuttingSettingsWidget", "UV(紫外)");
    case 5: return QCoreApplication::translate("CuttingSettingsWidget", "光源5");
    case 7: return QCoreApplication::translate("CuttingSettingsWidget", "UV1(紫外)");
    default: return QString();
    }
}

// Light-source class of a code: 0 for the blue-channel codes, 1 for every other code.
inline int sourceClass(int code)
{
    return isBlueSource(code) ? 0 : 1;
}

inline QString threeDecimals(double value)
{
    return QString::number(value, 'f', 3);
}

// printf's %g with six significant digits.
inline QString shortText(double value)
{
    return QString::number(value, 'g', 6);
}

// A finite number, or nothing ("abc", "nan", "1e400", empty, missing, lists).
inline std::optional<double> toNumber(const QVariant &value)
{
    if (!value.isValid() || value.isNull() || value.typeId() == QMetaType::QStringList
        || value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QVariantMap)
        return std::nullopt;
    bool ok = false;
    const double d = value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray
                         ? value.toString().trimmed().toDouble(&ok)
                         : value.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

// Line-edit text as a number (either point); text that is no finite number reads as 0.
inline double numberFromText(const QString &text)
{
    return DecimalInput::toDouble(text);
}

// Whole numbers saturate instead of overflowing; the controls clamp them further.
inline int toWhole(double value)
{
    return int(std::round(std::clamp(value, -2.0e9, 2.0e9)));
}

inline std::optional<bool> toBool(const QVariant &value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    const QString t = value.toString().trimmed().toLower();
    if (t == QLatin1String("true") || t == QLatin1String("1"))
        return true;
    if (t == QLatin1String("false") || t == QLatin1String("0"))
        return false;
    return std::nullopt;
}

} // namespace CuttingSettingsFields
