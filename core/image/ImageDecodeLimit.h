#pragma once

#include "GravcoreExport.h"

#include <QSize>
#include <QtGlobal>

// The one bound on decoded image size for the whole library: readers of image files compare the
// size a file announces with it before they decode. Safe to read from any thread.
class GRAVCORE_EXPORT ImageDecodeLimit
{
public:
    static constexpr qint64 kDefaultBytes = qint64(1) << 30;
    // What a picture costs per pixel while a shape or a trace works on it: it is held several times
    // over (as read, without transparency, with its border, the preview, the traced masks).
    static constexpr int kWorkingBytesPerPixel = 16;

    static qint64 bytes();
    // Values below 1 restore the default.
    static void setBytes(qint64 bytes);
    // Whether a picture of this size, decoded at bytesPerPixel, stays within the bound.
    static bool allows(const QSize &size, int bytesPerPixel);
};
