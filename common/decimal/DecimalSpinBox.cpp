/*
 * Checks, reads and shows a decimal field's text through DecimalInput, so that typing and display
 * agree on the decimal point. Prefix and suffix come off first; the rest must pass a shape test, a
 * parse and a range test. With zero decimals, checking and fixing go by WholeValidator's rules
 * instead.
 */
#include "DecimalSpinBox.h"

#include "DecimalInput.h"
#include "SpinBoxText.h"
#include "WholeValidator.h"

#include <QRegularExpression>

DecimalSpinBox::DecimalSpinBox(QWidget *parent)
    : QDoubleSpinBox(parent)
{
}

QValidator::State DecimalSpinBox::validate(QString &text, int &) const
{
    if (!specialValueText().isEmpty() && text == specialValueText())
        return QValidator::Acceptable;
    const QString t = SpinBoxText::bare(text, prefix(), suffix());
    if (decimals() == 0)
        return WholeValidator::state(t, minimum(), maximum());
    const QString point = DecimalInput::pointPattern();
    const QString minus = minimum() < 0 ? QStringLiteral("-?") : QString();
    // With 2 decimals "1." and "1.25" fit and "1.255" is refused; the digits are optional so that
    // a number can be typed key by key.
    const QString places = decimals() > 0 ? QStringLiteral("(?:%1[0-9]{0,%2})?").arg(point).arg(decimals()) : QString();
    const QRegularExpression shape(QStringLiteral("^%1[0-9]*%2$").arg(minus, places));
    if (!shape.match(t).hasMatch())
        return QValidator::Invalid;
    double value = 0;
    if (!DecimalInput::parse(t, value))
        return QValidator::Intermediate; // "", "-", ","
    return SpinBoxText::inRange(value, minimum(), maximum());
}

void DecimalSpinBox::fixup(QString &text) const
{
    if (decimals() != 0)
        return QDoubleSpinBox::fixup(text);
    QString t = SpinBoxText::bare(text, prefix(), suffix());
    WholeValidator::round(t);
    text = prefix() + t + suffix();
}

double DecimalSpinBox::valueFromText(const QString &text) const
{
    // Text that does not parse leaves the box at its current value.
    double v = value();
    DecimalInput::parse(SpinBoxText::bare(text, prefix(), suffix()), v);
    return v;
}

QString DecimalSpinBox::textFromValue(double value) const
{
    return DecimalInput::display(value, decimals());
}
