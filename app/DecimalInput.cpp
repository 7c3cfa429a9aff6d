#include "DecimalInput.h"

#include <QLocale>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <cmath>

namespace {
QChar s_separator = QLatin1Char('.');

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
    const QString point = QLocale(localeLanguage(language)).decimalPoint();
    s_separator = point.size() == 1 ? point.at(0) : QLatin1Char('.');
}

QChar DecimalInput::separator()
{
    return s_separator;
}

bool DecimalInput::parse(const QString &text, double &value)
{
    QString t = text.trimmed();
    if (s_separator != QLatin1Char('.')) {
        if (t.contains(QLatin1Char('.')) && t.contains(s_separator))
            return false;
        t.replace(s_separator, QLatin1Char('.'));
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

QRegularExpressionValidator *DecimalInput::validator(bool sign, int decimals, QObject *parent)
{
    QString point = QStringLiteral("\\.");
    if (s_separator != QLatin1Char('.'))
        point = QStringLiteral("[.") + QRegularExpression::escape(QString(s_separator)) + QLatin1Char(']');
    const QString minus = sign ? QStringLiteral("-?") : QString();
    const QString places = QStringLiteral("[0-9]{1,%1}").arg(decimals);
    const QString pattern = QStringLiteral("^%1(?:[0-9]+(?:%2%3)?|%2%3)$").arg(minus, point, places);
    return new QRegularExpressionValidator(QRegularExpression(pattern), parent);
}
