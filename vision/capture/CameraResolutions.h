#pragma once

#include <QList>
#include <QString>

#include "CameraDevices.h"

// One frame size a camera can deliver.
struct ResolutionInfo
{
    int width = 0;
    int height = 0;
};

// Distinct frame sizes of the camera with this unique ID, largest pixel count first; empty for an
// empty ID, a camera not connected, or one that reports no sizes. The index does not matter.
QList<ResolutionInfo> getSupportedResolutions(int index, const QString &uniqueId);
