#pragma once

#include <QList>
#include <QSize>
#include <QString>

// One camera as the system lists it.
struct CameraDeviceInfo
{
    int cvIndex = 0;
    QString name;
    QString uniqueId;
};

// The video inputs in the system's order, then the synthetic cameras; empty when there is none.
QList<CameraDeviceInfo> enumAllCameras();

// A camera that plays a picture, a folder of pictures (name order) or a video file. Declared by
// the environment variable VARNEX_TEST_CAMERAS: entries "id|name|source[|fps][|WxH,...]" separated
// by ";" (or new lines), or "@FILE" naming a file of such entries, read again at every listing so
// that cameras can be plugged and unplugged while the program runs. A source starting with "once:"
// ends after its last frame instead of looping.
struct SyntheticCameraInfo
{
    QString uniqueId;
    QString name;
    QString source;
    double fps = 30.0;
    bool loop = true;
    QList<QSize> sizes; // as declared, possibly empty
};

QList<SyntheticCameraInfo> syntheticCameras();
// Entries of one declaration text; malformed entries (fewer than three fields, an empty id) are
// skipped with a log line.
QList<SyntheticCameraInfo> parseSyntheticCameras(const QString &text);
// The synthetic camera with exactly this id, if it is connected.
bool findSyntheticCamera(const QString &uniqueId, SyntheticCameraInfo *info);

// Frame sizes of a real video input (distinct, unordered); empty when the id is not connected.
QList<QSize> videoInputSizes(const QString &uniqueId);
