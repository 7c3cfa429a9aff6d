/*
 * Judges and rounds typed whole numbers, for plain fields through the validator object and for
 * spin boxes through the static functions. A decimal is never acceptable as it stands, so that
 * fixup() gets to round it first.
 */
#include "WholeValidator.h"

#include "DecimalInput.h"
#include "SpinBoxText.h"

#include <QRegularExpression>

WholeValidator::WholeValidator(int bottom, int top, QObject *parent)
    : QValidator(parent)
    , m_bottom(bottom)
    , m_top(top)
{
}

QValidator::State WholeValidator::validate(QString &text, int &) const
{
    return state(text.trimmed(), m_bottom, m_top);
}

void WholeValidator::fixup(QString &text) const
{
    round(text);
}

QValidator::State WholeValidator::state(const QString &text, double bottom, double top)
{
    // Without a negative bottom even a lone "-" is refused at once.
    const QString minus = bottom < 0 ? QStringLiteral("-?") : QString();
    // No leading zeros: "0" and "0,5", never "012".
    const QRegularExpression shape(
        QStringLiteral("^%1(?:0|[1-9][0-9]*)?(?:%2[0-9]*)?$").arg(minus, DecimalInput::pointPattern()));
    if (!shape.match(text).hasMatch())
        return Invalid;
    double value = 0;
    if (!DecimalInput::parse(text, value))
        return Intermediate; // "", "-", ","
    // The unrounded value is tested first: with a top of 30, "30,5" is refused, while with a top
    // of 31 it passes on to the rounding.
    const State range = SpinBoxText::inRange(value, bottom, top);
    int whole = 0;
    const bool digitsOnly = !text.contains(QLatin1Char('.')) && !text.contains(DecimalInput::separator());
    if (range == Invalid || digitsOnly)
        return range;
    // A decimal is left to the rounding, which must land in the range.
    if (!DecimalInput::parseWhole(text, whole) || SpinBoxText::inRange(whole, bottom, top) == Invalid)
        return Invalid;
    return Intermediate;
}

void WholeValidator::round(QString &text)
{
    int whole = 0;
    // Rounds only; the bounds are not applied here.
    if (DecimalInput::parseWhole(text, whole))
        text = QString::number(whole);
}
