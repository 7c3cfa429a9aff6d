#pragma once

#include <QList>
#include <QString>

#include <functional>

// One camera as the system lists it.
struct CameraDeviceInfo
{
    int cvIndex = 0;
    QString name;
    QString uniqueId;
};

// Camera access codes: 0 not asked yet, 1 authorised, 2 denied, 3 restricted.
int checkMacCameraPermission();
// Answers later (never inside the call) through callback; callers move it to their own thread.
void requestMacCameraPermission(std::function<void(bool)> callback);
void openMacPrivacySettings();
// The video inputs in the system's order; empty when there is none.
QList<CameraDeviceInfo> enumAllCameras();
