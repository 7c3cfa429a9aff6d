/*
 * Runs a whole-number field on WholeValidator's rules: the verdict and the rounding are made on
 * the bare number, without prefix and suffix.
 */
#include "WholeSpinBox.h"

#include "DecimalInput.h"
#include "SpinBoxText.h"
#include "WholeValidator.h"

WholeSpinBox::WholeSpinBox(QWidget *parent)
    : QSpinBox(parent)
{
}

QValidator::State WholeSpinBox::validate(QString &text, int &) const
{
    if (!specialValueText().isEmpty() && text == specialValueText())
        return QValidator::Acceptable;
    return WholeValidator::state(SpinBoxText::bare(text, prefix(), suffix()), minimum(), maximum());
}

void WholeSpinBox::fixup(QString &text) const
{
    QString t = SpinBoxText::bare(text, prefix(), suffix());
    WholeValidator::round(t);
    // Prefix and suffix go back on, since the box expects its full text here.
    text = prefix() + t + suffix();
}

int WholeSpinBox::valueFromText(const QString &text) const
{
    // The current value stands when the text is no number or does not fit an int.
    int v = value();
    DecimalInput::parseWhole(SpinBoxText::bare(text, prefix(), suffix()), v);
    return v;
}

QString WholeSpinBox::textFromValue(int value) const
{
    return QString::number(value);
}
