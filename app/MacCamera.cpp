#include "MacCamera.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>

// This platform has no per-application camera consent: access is always granted.
int checkMacCameraPermission()
{
    return 1;
}

void requestMacCameraPermission(std::function<void(bool)> callback)
{
    if (!callback) {
        qWarning() << "requestMacCameraPermission: no callback given";
        return;
    }
    QTimer::singleShot(0, QCoreApplication::instance(), [callback = std::move(callback)] { callback(true); });
}

void openMacPrivacySettings()
{
    qInfo() << "openMacPrivacySettings: no camera privacy settings on this platform";
}
