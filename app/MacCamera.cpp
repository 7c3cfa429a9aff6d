#include "MacCamera.h"

#include <QCameraDevice>
#include <QCoreApplication>
#include <QDebug>
#include <QMediaDevices>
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

QList<CameraDeviceInfo> enumAllCameras()
{
    QList<CameraDeviceInfo> cameras;
    const QList<QCameraDevice> inputs = QMediaDevices::videoInputs();
    for (int i = 0; i < inputs.size(); ++i)
        cameras.append(CameraDeviceInfo{i, inputs.at(i).description(), QString::fromUtf8(inputs.at(i).id())});
    return cameras;
}
