#pragma once

#include <QChar>
#include <QString>

class QObject;
class QRegularExpressionValidator;

// Numbers the operator types into the panels: the decimal point may be "." or the decimal
// separator of the language in use ("," in French or German); group separators are not numbers.
class DecimalInput
{
public:
    // The language in use, as its index in "currentLanguage" (0 Chinese ... 7 Italian).
    static void setLanguage(int language);
    static QChar separator();

    // False, leaving value alone, for anything but a finite decimal number.
    static bool parse(const QString &text, double &value);
    // As QString::toDouble: 0 when the text is no number.
    static double toDouble(const QString &text, bool *ok = nullptr);

    // The typing pattern of a decimal with at most `decimals` places, a leading "-" when signed;
    // the field keeps the validator.
    static QRegularExpressionValidator *validator(bool sign, int decimals, QObject *parent);
};
