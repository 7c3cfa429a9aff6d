#pragma once

#include <functional>

#include "CameraDevices.h" // enumAllCameras and CameraDeviceInfo, shared with the vision library

// Camera access codes: 0 not asked yet, 1 authorised, 2 denied, 3 restricted.
int checkMacCameraPermission();
// Answers later (never inside the call) through callback; callers move it to their own thread.
void requestMacCameraPermission(std::function<void(bool)> callback);
void openMacPrivacySettings();

// Test hook: the status checkMacCameraPermission reports and the answer a request gets; a status
// below 0 restores the platform's own (always authorised).
void setMacCameraPermissionAnswers(int status, bool grant);
