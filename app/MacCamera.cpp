/*
 * Answers camera permission questions from two file-wide values; while g_status is negative, the
 * check reports 1 and requests are granted whatever g_grant holds.
 */
#include "MacCamera.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>

namespace {
int g_status = -1;
bool g_grant = true;
} // namespace

void setMacCameraPermissionAnswers(int status, bool grant)
{
    g_status = status;
    g_grant = grant;
}

// This platform has no per-application camera consent: access is always granted.
int checkMacCameraPermission()
{
    return g_status < 0 ? 1 : g_status;
}

void requestMacCameraPermission(std::function<void(bool)> callback)
{
    if (!callback) {
        qWarning() << "requestMacCameraPermission: no callback given";
        return;
    }
    // The answer is fixed here, so changing the values later does not affect a request already
    // queued.
    QTimer::singleShot(0, QCoreApplication::instance(), [callback = std::move(callback), grant = g_status < 0 || g_grant] {
        callback(grant);
    });
}

void openMacPrivacySettings()
{
    qInfo() << "openMacPrivacySettings: no camera privacy settings on this platform";
}
