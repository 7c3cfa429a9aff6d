#pragma once

#include <QChar>
#include <QString>

class QObject;
class QRegularExpressionValidator;
class QValidator;

// Numbers the operator types into the panels: the decimal point may be "." or the decimal
// separator of the language in use ("," in French or German); group separators are not numbers.
// The language is the application's default locale, so that every deliverable of the process
// (the application and the libraries it loads) reads numbers alike.
class DecimalInput
{
public:
    // The language in use, as its index in "currentLanguage" (0 Chinese ... 7 Italian); it becomes
    // the default locale, which new widgets take.
    static void setLanguage(int language);
    static QChar separator();
    // The decimal point in a regular expression: "\\." or a class of "." and the separator.
    static QString pointPattern();

    // False, leaving value alone, for anything but a finite decimal number.
    static bool parse(const QString &text, double &value);
    // As QString::toDouble: 0 when the text is no number.
    static double toDouble(const QString &text, bool *ok = nullptr);
    // A typed number for a whole-number field: read as parse() reads it and rounded half away from
    // zero ("30,5" is 31, never 305); false, leaving value alone, for anything else or past int.
    static bool parseWhole(const QString &text, int &value);
    // The typed number as files and boards take it (trimmed, "." as the point, the digits as
    // typed); empty when the text is no number.
    static QString plain(const QString &text);
    // A number as files and boards write it ("4000.000") shown with the language's separator, the
    // digits as written; any other text as it is.
    static QString fromPlain(const QString &plain);
    // A text holding numbers as files write them ("Wood > 3.00 mm") with each shown in the
    // language's form; versions ("V1.2", "1.2.3") and addresses are left alone.
    static QString numbersShown(const QString &text);
    // A value as a field shows it: fixed with that many decimals, the language's separator.
    static QString display(double value, int decimals);
    // A value shown with up to six significant digits, trailing zeros dropped (printf's %g) and the
    // language's separator: parse() reads it back.
    static QString general(double value);

    // The typing pattern of a decimal with at most `decimals` places (AnyPlaces: no limit), a
    // leading "-" when signed and an optional unit text after it; the field keeps the validator.
    static constexpr int AnyPlaces = -1;
    static QRegularExpressionValidator *validator(bool sign, int decimals, QObject *parent,
                                                  const QString &unit = QString());
    // Whole numbers within the range (WholeValidator): digits, and a decimal typed in them is
    // rounded when the field is left. Read the text with parseWhole.
    static QValidator *wholeValidator(int bottom, int top, QObject *parent);
};
