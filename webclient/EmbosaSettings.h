#pragma once

#include "EmbosaExport.h"

#include <QString>

// Deployment data of the relief service: "ReliefService.ini" in "MarkConfig/" (or the file named by
// EMBOSA_CONFIG), group "Service". Nothing is built in; key and secret are never logged.
// "Scheme" is https unless set; plain http is taken for this machine's own addresses, and for
// another host only when "PlainHttpHost" names that same host.
struct EMBOSA_EXPORT EmbosaSettings
{
    QString scheme = QStringLiteral("https");
    QString host;
    int port = 18019;
    QString appKey;
    QString appSecret;
    QString caCertificates;
    QString plainHttpHost;
    int timeoutMs = 30000;

    static EmbosaSettings load();
    static EmbosaSettings fromFile(const QString &path);
    static QString defaultPath();

    QString baseUrl() const;
    // Why nothing may be sent with these settings, or empty. Never holds a key or secret.
    QString problem() const;
    // The settings are usable and everything sent leaves this machine unencrypted.
    bool sendsInTheClear() const;

    static bool isValidAppKey(const QString &key);
    static bool isValidAppSecret(const QString &secret);
    static bool isLoopbackHost(const QString &host);
};
