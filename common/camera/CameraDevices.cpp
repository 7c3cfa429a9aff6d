#include "CameraDevices.h"

#include <QCameraDevice>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <QCameraFormat>

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

struct RealInput
{
    QString id;
    QString name;
};

bool onGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

int xioctl(int fd, unsigned long request, void *arg)
{
    int r;
    do {
        r = ioctl(fd, request, arg);
    } while (r == -1 && errno == EINTR);
    return r;
}

// Qt's device list belongs to the GUI thread; the capture thread asks the kernel directly, naming
// the devices by their path as Qt's Linux backends do.
QList<RealInput> v4l2Inputs()
{
    QList<RealInput> inputs;
    const QStringList nodes = QDir(QStringLiteral("/dev")).entryList({QStringLiteral("video*")}, QDir::System,
                                                                      QDir::Name);
    for (const QString &node : nodes) {
        const QByteArray path = QByteArrayLiteral("/dev/") + node.toLocal8Bit();
        const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK);
        if (fd < 0)
            continue;
        v4l2_capability cap{};
        if (xioctl(fd, VIDIOC_QUERYCAP, &cap) == 0) {
            const quint32 caps = (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps : cap.capabilities;
            if (caps & V4L2_CAP_VIDEO_CAPTURE)
                inputs.append({QString::fromLocal8Bit(path),
                               QString::fromUtf8(reinterpret_cast<const char *>(cap.card))});
        }
        ::close(fd);
    }
    return inputs;
}

QList<QSize> v4l2Sizes(const QString &path)
{
    QList<QSize> sizes;
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return sizes;
    v4l2_fmtdesc fmt{};
    fmt.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    for (fmt.index = 0; xioctl(fd, VIDIOC_ENUM_FMT, &fmt) == 0; ++fmt.index) {
        v4l2_frmsizeenum size{};
        size.pixel_format = fmt.pixelformat;
        for (size.index = 0; xioctl(fd, VIDIOC_ENUM_FRAMESIZES, &size) == 0; ++size.index) {
            if (size.type == V4L2_FRMSIZE_TYPE_DISCRETE)
                sizes.append(QSize(int(size.discrete.width), int(size.discrete.height)));
            else
                sizes.append(QSize(int(size.stepwise.max_width), int(size.stepwise.max_height)));
        }
    }
    ::close(fd);
    return sizes;
}

QList<RealInput> realInputs()
{
    if (!onGuiThread())
        return v4l2Inputs();
    QList<RealInput> inputs;
    const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
    for (const QCameraDevice &device : devices)
        inputs.append({QString::fromUtf8(device.id()), device.description()});
    return inputs;
}

QString declarationText()
{
    const QString value = qEnvironmentVariable("VARNEX_TEST_CAMERAS");
    if (!value.startsWith(QLatin1Char('@')))
        return value;
    QFile file(value.mid(1));
    if (!file.open(QIODevice::ReadOnly))
        return QString(); // an absent file means no synthetic camera is plugged in
    return QString::fromUtf8(file.readAll());
}

} // namespace

QList<SyntheticCameraInfo> parseSyntheticCameras(const QString &text)
{
    QList<SyntheticCameraInfo> cameras;
    const QStringList entries = text.split(QRegularExpression(QStringLiteral("[;\\n]")), Qt::SkipEmptyParts);
    for (const QString &raw : entries) {
        const QString entry = raw.trimmed();
        if (entry.isEmpty() || entry.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = entry.split(QLatin1Char('|'));
        if (fields.size() < 3 || fields.at(0).trimmed().isEmpty()) {
            qWarning() << "camera/CameraDevices.cpp parseSyntheticCameras: malformed entry" << entry;
            continue;
        }
        SyntheticCameraInfo camera;
        camera.uniqueId = fields.at(0).trimmed();
        camera.name = fields.at(1).trimmed();
        camera.source = fields.at(2).trimmed();
        if (camera.source.startsWith(QStringLiteral("once:"))) {
            camera.loop = false;
            camera.source = camera.source.mid(5);
        }
        if (fields.size() > 3 && !fields.at(3).trimmed().isEmpty()) {
            bool ok = false;
            const double fps = fields.at(3).trimmed().toDouble(&ok);
            if (ok && fps > 0 && fps <= 1000)
                camera.fps = fps;
        }
        if (fields.size() > 4) {
            for (const QString &size : fields.at(4).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                const QStringList wh = size.trimmed().split(QLatin1Char('x'));
                bool okW = false, okH = false;
                const int w = wh.value(0).toInt(&okW);
                const int h = wh.value(1).toInt(&okH);
                if (wh.size() == 2 && okW && okH && w > 0 && h > 0 && w <= 65535 && h <= 65535)
                    camera.sizes.append(QSize(w, h));
            }
        }
        cameras.append(camera);
    }
    return cameras;
}

QList<SyntheticCameraInfo> syntheticCameras()
{
    return parseSyntheticCameras(declarationText());
}

bool findSyntheticCamera(const QString &uniqueId, SyntheticCameraInfo *info)
{
    const QList<SyntheticCameraInfo> cameras = syntheticCameras();
    for (const SyntheticCameraInfo &camera : cameras) {
        if (camera.uniqueId == uniqueId) {
            if (info)
                *info = camera;
            return true;
        }
    }
    return false;
}

QList<CameraDeviceInfo> enumAllCameras()
{
    QList<CameraDeviceInfo> cameras;
    for (const RealInput &input : realInputs())
        cameras.append(CameraDeviceInfo{int(cameras.size()), input.name, input.id});
    for (const SyntheticCameraInfo &camera : syntheticCameras())
        cameras.append(CameraDeviceInfo{int(cameras.size()), camera.name, camera.uniqueId});
    return cameras;
}

QList<QSize> videoInputSizes(const QString &uniqueId)
{
    if (uniqueId.isEmpty())
        return {};
    if (!onGuiThread()) {
        for (const RealInput &input : v4l2Inputs())
            if (input.id == uniqueId)
                return v4l2Sizes(uniqueId);
        return {};
    }
    const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
    for (const QCameraDevice &device : devices) {
        if (QString::fromUtf8(device.id()) != uniqueId)
            continue;
        QList<QSize> sizes;
        for (const QCameraFormat &format : device.videoFormats())
            sizes.append(format.resolution());
        return sizes;
    }
    return {};
}
