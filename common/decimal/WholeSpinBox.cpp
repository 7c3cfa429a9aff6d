#include "WholeSpinBox.h"

#include "SpinBoxText.h"

#include <QRegularExpression>

WholeSpinBox::WholeSpinBox(QWidget *parent)
    : QSpinBox(parent)
{
}

QValidator::State WholeSpinBox::validate(QString &text, int &) const
{
    if (!specialValueText().isEmpty() && text == specialValueText())
        return QValidator::Acceptable;
    const QString t = SpinBoxText::bare(text, prefix(), suffix());
    static const QRegularExpression signedShape(QStringLiteral("^-?[0-9]*$"));
    static const QRegularExpression unsignedShape(QStringLiteral("^[0-9]*$"));
    if (!(minimum() < 0 ? signedShape : unsignedShape).match(t).hasMatch())
        return QValidator::Invalid;
    bool ok = false;
    const qlonglong value = t.toLongLong(&ok);
    if (!ok)
        return QValidator::Intermediate; // "", "-"
    return SpinBoxText::inRange(double(value), minimum(), maximum());
}

int WholeSpinBox::valueFromText(const QString &text) const
{
    bool ok = false;
    const int v = SpinBoxText::bare(text, prefix(), suffix()).toInt(&ok);
    return ok ? v : value();
}

QString WholeSpinBox::textFromValue(int value) const
{
    return QString::number(value);
}
