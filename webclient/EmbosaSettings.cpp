/*
 * Reads the service's INI file into an EmbosaSettings value and judges whether that value may be
 * used. Reading reports no errors: a missing entry becomes a default or an empty string, a
 * malformed port becomes -1, and problem() later names the first thing that forbids sending.
 * sendsInTheClear() builds on problem(), so it is true only for settings that are otherwise
 * usable.
 */
#include "EmbosaSettings.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

EmbosaSettings EmbosaSettings::load()
{
    const QString override = qEnvironmentVariable("EMBOSA_CONFIG");
    // An EMBOSA_CONFIG that is set but empty counts as unset, and the default path is used.
    return fromFile(override.isEmpty() ? defaultPath() : override);
}

QString EmbosaSettings::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
           + QStringLiteral("/MarkConfig/ReliefService.ini");
}

EmbosaSettings EmbosaSettings::fromFile(const QString &path)
{
    EmbosaSettings settings;
    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Service"));
    // Lower case matters here because problem() and sendsInTheClear() compare the scheme exactly;
    // "HTTPS " in the file becomes "https".
    settings.scheme = ini.value(QStringLiteral("Scheme"), settings.scheme).toString().trimmed().toLower();
    settings.host = ini.value(QStringLiteral("Host")).toString().trimmed();
    bool ok = false;
    const int port = ini.value(QStringLiteral("Port"), settings.port).toInt(&ok);
    // Text that is no number becomes -1, which problem() rejects as out of range, so a typing
    // error does not silently fall back to the default port.
    settings.port = ok ? port : -1;
    settings.appKey = ini.value(QStringLiteral("AppKey")).toString();
    settings.appSecret = ini.value(QStringLiteral("AppSecret")).toString();
    settings.caCertificates = ini.value(QStringLiteral("CaCertificates")).toString();
    settings.plainHttpHost = ini.value(QStringLiteral("PlainHttpHost")).toString().trimmed();
    const int timeout = ini.value(QStringLiteral("TimeoutMs"), settings.timeoutMs).toInt(&ok);
    // Unlike the port, a malformed, zero or negative time-out is replaced by 30000 and does not
    // make the settings unusable.
    settings.timeoutMs = ok && timeout > 0 ? timeout : 30000;
    return settings;
}

QString EmbosaSettings::baseUrl() const
{
    // The result ends in a slash, so a path is appended without a leading one.
    return QStringLiteral("%1://%2:%3/restApi/sys/").arg(scheme, host).arg(port);
}

bool EmbosaSettings::isValidAppKey(const QString &key)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9a-f]{32}$"));
    return pattern.match(key).hasMatch();
}

bool EmbosaSettings::isValidAppSecret(const QString &secret)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]{43}$"));
    return pattern.match(secret).hasMatch();
}

bool EmbosaSettings::isLoopbackHost(const QString &host)
{
    // QHostAddress does not parse the brackets a URL puts around an IPv6 address, so "[::1]" is
    // reduced to "::1" first. It does not resolve names either, hence the separate comparison with
    // "localhost".
    QString bare = host;
    if (bare.startsWith(QLatin1Char('[')) && bare.endsWith(QLatin1Char(']')))
        bare = bare.mid(1, bare.size() - 2);
    return QHostAddress(bare).isLoopback() || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0;
}

bool EmbosaSettings::sendsInTheClear() const
{
    return scheme == QLatin1String("http") && !isLoopbackHost(host) && problem().isEmpty();
}

// Checks run in order and the first failure is returned. The host is known to be non-empty by the
// time it is compared with plainHttpHost, so an empty PlainHttpHost permits no host.
QString EmbosaSettings::problem() const
{
    if (host.isEmpty())
        return QStringLiteral("relief service host not configured");
    static const QRegularExpression hostPattern(QStringLiteral("^[A-Za-z0-9.:\\[\\]-]+$"));
    if (!hostPattern.match(host).hasMatch())
        return QStringLiteral("relief service host malformed");
    if (port < 1 || port > 65535)
        return QStringLiteral("relief service port out of range");
    if (scheme == QLatin1String("http")) {
        // Over plain HTTP the application key and secret and the access token travel in the clear:
        // only this machine, or the one host the settings name for it, may see them.
        if (!isLoopbackHost(host) && host.compare(plainHttpHost, Qt::CaseInsensitive) != 0)
            return QStringLiteral("plain http allowed for loopback hosts or the host named by PlainHttpHost only");
    } else if (scheme != QLatin1String("https")) {
        return QStringLiteral("relief service scheme must be https or http");
    }
    if (!isValidAppKey(appKey))
        return QStringLiteral("relief service application key malformed");
    if (!isValidAppSecret(appSecret))
        return QStringLiteral("relief service application secret malformed");
    return {};
}
