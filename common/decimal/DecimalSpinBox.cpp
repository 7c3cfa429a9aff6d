#include "DecimalSpinBox.h"

#include "DecimalInput.h"

#include <QRegularExpression>

DecimalSpinBox::DecimalSpinBox(QWidget *parent)
    : QDoubleSpinBox(parent)
{
}

QString DecimalSpinBox::bare(const QString &text) const
{
    QString t = text;
    if (!prefix().isEmpty() && t.startsWith(prefix()))
        t.remove(0, prefix().size());
    if (!suffix().isEmpty() && t.endsWith(suffix()))
        t.chop(suffix().size());
    return t.trimmed();
}

QValidator::State DecimalSpinBox::validate(QString &text, int &) const
{
    if (!specialValueText().isEmpty() && text == specialValueText())
        return QValidator::Acceptable;
    const QString t = bare(text);
    const QString point = DecimalInput::pointPattern();
    const QString minus = minimum() < 0 ? QStringLiteral("-?") : QString();
    const QString places = decimals() > 0 ? QStringLiteral("(?:%1[0-9]{0,%2})?").arg(point).arg(decimals()) : QString();
    const QRegularExpression shape(QStringLiteral("^%1[0-9]*%2$").arg(minus, places));
    if (!shape.match(t).hasMatch())
        return QValidator::Invalid;
    double value = 0;
    if (!DecimalInput::parse(t, value))
        return QValidator::Intermediate; // "", "-", ","
    if (value >= minimum() && value <= maximum())
        return QValidator::Acceptable;
    // More digits only move the number further from zero: past a bound on that side it stays out.
    if ((value > maximum() && maximum() >= 0) || (value < minimum() && minimum() <= 0))
        return QValidator::Invalid;
    return QValidator::Intermediate;
}

double DecimalSpinBox::valueFromText(const QString &text) const
{
    double v = value();
    DecimalInput::parse(bare(text), v);
    return v;
}

QString DecimalSpinBox::textFromValue(double value) const
{
    return DecimalInput::display(value, decimals());
}
