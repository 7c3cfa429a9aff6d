#include "WholeSpinBox.h"

#include <QRegularExpression>

WholeSpinBox::WholeSpinBox(QWidget *parent)
    : QSpinBox(parent)
{
}

QString WholeSpinBox::bare(const QString &text) const
{
    QString t = text;
    if (!prefix().isEmpty() && t.startsWith(prefix()))
        t.remove(0, prefix().size());
    if (!suffix().isEmpty() && t.endsWith(suffix()))
        t.chop(suffix().size());
    return t.trimmed();
}

QValidator::State WholeSpinBox::validate(QString &text, int &) const
{
    if (!specialValueText().isEmpty() && text == specialValueText())
        return QValidator::Acceptable;
    const QString t = bare(text);
    static const QRegularExpression signedShape(QStringLiteral("^-?[0-9]*$"));
    static const QRegularExpression unsignedShape(QStringLiteral("^[0-9]*$"));
    if (!(minimum() < 0 ? signedShape : unsignedShape).match(t).hasMatch())
        return QValidator::Invalid;
    bool ok = false;
    const qlonglong value = t.toLongLong(&ok);
    if (!ok)
        return QValidator::Intermediate; // "", "-"
    if (value >= minimum() && value <= maximum())
        return QValidator::Acceptable;
    // More digits only move the number further from zero: past a bound on that side it stays out.
    if ((value > maximum() && maximum() >= 0) || (value < minimum() && minimum() <= 0))
        return QValidator::Invalid;
    return QValidator::Intermediate;
}

int WholeSpinBox::valueFromText(const QString &text) const
{
    bool ok = false;
    const int v = bare(text).toInt(&ok);
    return ok ? v : value();
}

QString WholeSpinBox::textFromValue(int value) const
{
    return QString::number(value);
}
