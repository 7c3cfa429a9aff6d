#include "DeviceInfo/DeviceParamCommand.h"

#include "records/DeviceLimits.h"

#include <QLocale>
#include <QRegularExpression>

namespace DeviceParamCommand {

bool isKey(const QString &key)
{
    static const QRegularExpression pattern(QStringLiteral("^\\$[A-Za-z0-9]+$"));
    return pattern.match(key).hasMatch();
}

bool isNumber(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    return pattern.match(text).hasMatch();
}

bool isValue(const QString &key, const QString &value)
{
    if (key == QLatin1String("$RS")) {
        const QStringList parts = value.split(QLatin1Char(','));
        if (parts.size() != 3)
            return false;
        for (const QString &part : parts) {
            if (!isNumber(part))
                return false;
        }
        return true;
    }
    return isNumber(value);
}

QString refusal(const QString &key, const QString &value)
{
    return DeviceLimits::fault(key, value);
}

QString linesRefusal(const QByteArray &text, QString *key)
{
    for (QByteArray line : text.split('\n')) {
        if (!line.startsWith('$'))
            continue;
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        const QString k = QString::fromUtf8(line.left(equals)).trimmed();
        const QString why = refusal(k, QString::fromUtf8(line.mid(equals + 1)).trimmed());
        if (!why.isEmpty()) {
            if (key)
                *key = k;
            return why;
        }
    }
    return QString();
}

QString number(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QByteArray build(const QString &key, const QString &value)
{
    if (!isKey(key) || !isValue(key, value) || !refusal(key, value).isEmpty())
        return QByteArray();
    return (key + QLatin1Char('=') + value + QLatin1Char('\n')).toUtf8();
}

QString forLog(const QByteArray &command)
{
    if (command.startsWith("$LI="))
        return QStringLiteral("$LI=***");
    QString text = QString::fromUtf8(command);
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

} // namespace DeviceParamCommand
