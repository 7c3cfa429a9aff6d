#include "DecimalInput.h"

#include "WholeValidator.h"

#include <QLocale>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <cmath>

namespace {
QLocale::Language localeLanguage(int language)
{
    static const QLocale::Language languages[8] = {QLocale::Chinese,    QLocale::English, QLocale::Portuguese,
                                                   QLocale::Spanish,    QLocale::French,  QLocale::Japanese,
                                                   QLocale::German,     QLocale::Italian};
    return language >= 0 && language < 8 ? languages[language] : QLocale::Chinese;
}
} // namespace

void DecimalInput::setLanguage(int language)
{
    QLocale::setDefault(QLocale(localeLanguage(language)));
}

QChar DecimalInput::separator()
{
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 ? point.at(0) : QLatin1Char('.');
}

QString DecimalInput::pointPattern()
{
    const QChar sep = separator();
    // "[..]" would be read as a collating element: the point alone needs no class.
    if (sep == QLatin1Char('.'))
        return QStringLiteral("\\.");
    return QStringLiteral("[.") + QRegularExpression::escape(QString(sep)) + QLatin1Char(']');
}

bool DecimalInput::parse(const QString &text, double &value)
{
    QString t = text.trimmed();
    const QChar sep = separator();
    if (sep != QLatin1Char('.')) {
        if (t.contains(QLatin1Char('.')) && t.contains(sep))
            return false;
        t.replace(sep, QLatin1Char('.'));
    }
    bool ok = false;
    const double v = t.toDouble(&ok); // the C locale, which takes no group separators
    if (!ok || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

double DecimalInput::toDouble(const QString &text, bool *ok)
{
    double value = 0;
    const bool parsed = parse(text, value);
    if (ok)
        *ok = parsed;
    return parsed ? value : 0;
}

bool DecimalInput::parseWhole(const QString &text, int &value)
{
    double v = 0;
    if (!parse(text, v))
        return false;
    const double rounded = std::round(v);
    if (rounded < -2147483648.0 || rounded > 2147483647.0)
        return false;
    value = int(rounded);
    return true;
}

QString DecimalInput::plain(const QString &text)
{
    double value = 0;
    if (!parse(text, value))
        return QString();
    return text.trimmed().replace(separator(), QLatin1Char('.'));
}

QString DecimalInput::fromPlain(const QString &plain)
{
    bool ok = false;
    const double v = plain.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return plain;
    return QString(plain).replace(QLatin1Char('.'), separator());
}

QString DecimalInput::numbersShown(const QString &text)
{
    const QChar sep = separator();
    if (sep == QLatin1Char('.'))
        return text;
    // A number stands apart from letters, other points and digits.
    static const QRegularExpression number(
        QStringLiteral("(?<![\\w.,:/])[0-9]+(\\.)[0-9]+(?![\\w.,:/]*[0-9])(?!\\w)"));
    QString shown = text;
    for (auto it = number.globalMatch(text); it.hasNext();)
        shown[it.next().capturedStart(1)] = sep;
    return shown;
}

QString DecimalInput::display(double value, int decimals)
{
    return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), separator());
}

QString DecimalInput::general(double value)
{
    return QString::number(value, 'g', 6).replace(QLatin1Char('.'), separator());
}

QRegularExpressionValidator *DecimalInput::validator(bool sign, int decimals, QObject *parent, const QString &unit)
{
    const QString point = pointPattern();
    const QString minus = sign ? QStringLiteral("-?") : QString();
    const QString places = decimals == AnyPlaces ? QStringLiteral("[0-9]+") : QStringLiteral("[0-9]{1,%1}").arg(decimals);
    const QString after = unit.isEmpty() ? QString() : QStringLiteral("(?:%1)?").arg(QRegularExpression::escape(unit));
    const QString pattern = QStringLiteral("^%1(?:[0-9]+(?:%2%3)?|%2%3)%4$").arg(minus, point, places, after);
    return new QRegularExpressionValidator(QRegularExpression(pattern), parent);
}

QValidator *DecimalInput::wholeValidator(int bottom, int top, QObject *parent)
{
    return new WholeValidator(bottom, top, parent);
}
