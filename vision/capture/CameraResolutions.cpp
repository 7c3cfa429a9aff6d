/*
 * Finds a camera by unique ID and returns its distinct frame sizes, sorted by pixel count. The ID
 * must appear in the current enumeration before any sizes are asked for. They then come from the
 * synthetic camera's own list or from the video input query.
 */
#include "CameraResolutions.h"

#include <QDebug>
#include <QSet>

#include <algorithm>

QList<ResolutionInfo> getSupportedResolutions(int /*index*/, const QString &uniqueId)
{
    QList<ResolutionInfo> list;
    if (uniqueId.isEmpty())
        return list;
    QList<QSize> sizes;
    SyntheticCameraInfo synthetic;
    bool found = false;
    for (const CameraDeviceInfo &camera : enumAllCameras()) {
        if (camera.uniqueId == uniqueId) {
            found = true;
            break;
        }
    }
    if (!found) {
        qDebug() << "[getSupportedResolutions] 未找到设备：" << uniqueId;
        return list;
    }
    if (findSyntheticCamera(uniqueId, &synthetic))
        sizes = synthetic.sizes;
    else
        sizes = videoInputSizes(uniqueId);
    QSet<QString> seen;
    for (const QSize &size : sizes) {
        // The text key drops exact repeats only: 640x480 reported twice is listed once, while
        // 480x640 stays a separate entry.
        const QString key = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        if (seen.contains(key))
            continue;
        seen.insert(key);
        list.append(ResolutionInfo{size.width(), size.height()});
    }
    std::sort(list.begin(), list.end(), [](const ResolutionInfo &a, const ResolutionInfo &b) {
        // Widening one factor first makes the product 64-bit, so large sizes cannot overflow int.
        return qint64(a.width) * a.height > qint64(b.width) * b.height;
    });
    qDebug() << "[getSupportedResolutions] 设备" << uniqueId << "共支持" << list.size() << "种分辨率";
    for (const ResolutionInfo &r : list)
        qDebug() << "  支持分辨率：" << r.width << "x" << r.height;
    return list;
}
