/*
 * Supplies frames either from a V4L2 device or from pictures and videos that stand in for a
 * camera. FrameSource::open turns a position in the sorted camera list into one of the two
 * sources, and callers then use only the common interface. The synthetic source loads its pictures
 * or opens its video in the constructor; each read waits for the frame's due time, fetches the
 * next frame as 8-bit BGR and scales it if a declared size was set. Failures, including OpenCV
 * exceptions while opening or reading, show up as a closed source or a false read with an empty
 * frame.
 */
#include "FrameSource.h"
#include "PictureFileCheck.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <thread>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

// Wraps cv::VideoCapture so that exceptions from open and read end in a log line and a false
// result instead of unwinding through the capture loop.
class CvFrameSource : public FrameSource
{
public:
    // An empty node gives a source that is not opened.
    explicit CvFrameSource(const QString &node)
    {
        if (node.isEmpty() || !QFileInfo::exists(node))
            return; // nothing to open: spare the backend's own complaints
        try {
            m_capture.open(node.toStdString(), cv::CAP_V4L2);
        } catch (const cv::Exception &e) {
            qWarning() << "capture/FrameSource.cpp CvFrameSource:" << e.what();
        }
    }
    bool isOpened() const override { return m_capture.isOpened(); }
    bool read(cv::Mat &frame) override
    {
        try {
            return m_capture.read(frame) && !frame.empty();
        } catch (const cv::Exception &e) {
            qWarning() << "capture/FrameSource.cpp read:" << e.what();
            frame.release();
            return false;
        }
    }
    bool set(int property, double value) override { return m_capture.set(property, value); }
    double get(int property) const override { return m_capture.get(property); }
    void release() override { m_capture.release(); }

private:
    cv::VideoCapture m_capture;
};

bool isPicture(const QString &path)
{
    static const QStringList kSuffixes{QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                       QStringLiteral("bmp"), QStringLiteral("tif"), QStringLiteral("tiff"),
                                       QStringLiteral("pgm"), QStringLiteral("ppm"), QStringLiteral("webp")};
    return kSuffixes.contains(QFileInfo(path).suffix().toLower());
}

cv::Mat readPicture(const QString &path)
{
    try {
        if (const QString problem = PictureFileCheck::problem(path); !problem.isEmpty()) {
            qWarning() << "capture/FrameSource.cpp readPicture:" << path << problem;
            return cv::Mat();
        }
        // IMREAD_UNCHANGED keeps the file's depth and alpha channel, which leaves the whole
        // conversion to toBgr8.
        return SyntheticFrameSource::toBgr8(cv::imread(path.toStdString(), cv::IMREAD_UNCHANGED));
    } catch (const cv::Exception &e) {
        qWarning() << "capture/FrameSource.cpp readPicture:" << path << e.what();
        return cv::Mat();
    }
}

} // namespace

std::unique_ptr<FrameSource> FrameSource::open(int index)
{
    QList<CameraDeviceInfo> cameras = enumAllCameras();
    // The order must match the sort in VideoThread::findIndexByUniqueId, because the index
    // computed there is used as a position here.
    std::stable_sort(cameras.begin(), cameras.end(), [](const CameraDeviceInfo &a, const CameraDeviceInfo &b) {
        return QString::compare(a.uniqueId, b.uniqueId, Qt::CaseSensitive) < 0;
    });
    if (index >= 0 && index < cameras.size()) {
        SyntheticCameraInfo synthetic;
        if (findSyntheticCamera(cameras.at(index).uniqueId, &synthetic))
            return std::make_unique<SyntheticFrameSource>(synthetic);
        // An ID that is itself a device path is opened directly; for other IDs the list position
        // serves as the video node number.
        const QString id = cameras.at(index).uniqueId;
        return std::make_unique<CvFrameSource>(id.startsWith(QStringLiteral("/dev/")) ? id
                                                                                      : QStringLiteral("/dev/video%1").arg(index));
    }
    // Only listed capture inputs are opened: a node such as a codec or metadata device may open but
    // never deliver, and every read would then wait for the driver's timeout.
    return std::make_unique<CvFrameSource>(QString());
}

// Brings the depth to 8 bits first, then the channels to three. Empty images, more than two
// dimensions and channel counts other than 1, 3 or 4 give an empty Mat. An 8-bit three-channel
// input is returned sharing its pixels, not copied.
cv::Mat SyntheticFrameSource::toBgr8(const cv::Mat &image)
{
    if (image.empty() || image.dims > 2)
        return cv::Mat();
    cv::Mat eight;
    if (image.depth() == CV_8U) {
        eight = image;
    } else if (image.depth() == CV_16U) {
        // Maps the full 16-bit range onto 8 bits: 65535 / 257 = 255.
        image.convertTo(eight, CV_8U, 1.0 / 257.0);
    } else if (image.depth() == CV_32F || image.depth() == CV_64F) {
        // Floating-point pictures are taken to span 0 to 1; values above 1 saturate at 255.
        image.convertTo(eight, CV_8U, 255.0);
    } else {
        // The remaining depths are stretched so that the picture's own minimum becomes 0 and its
        // maximum 255, which makes the result depend on the content.
        cv::normalize(image, eight, 0, 255, cv::NORM_MINMAX, CV_8U);
    }
    cv::Mat bgr;
    switch (eight.channels()) {
    case 1: cv::cvtColor(eight, bgr, cv::COLOR_GRAY2BGR); break;
    case 3: bgr = eight; break;
    case 4: cv::cvtColor(eight, bgr, cv::COLOR_BGRA2BGR); break;
    default: return cv::Mat();
    }
    return bgr;
}

SyntheticFrameSource::SyntheticFrameSource(const SyntheticCameraInfo &info) : m_info(info)
{
    const QFileInfo source(info.source);
    if (source.isDir()) {
        const QStringList names = QDir(info.source).entryList(QDir::Files, QDir::Name);
        for (const QString &name : names) {
            const QString path = QDir(info.source).filePath(name);
            if (!isPicture(path))
                continue;
            cv::Mat picture = readPicture(path);
            if (picture.empty())
                qDebug() << "capture/FrameSource.cpp SyntheticFrameSource: 跳过无法解码的图片" << path;
            else
                m_pictures.push_back(picture);
        }
    } else if (source.isFile() && isPicture(info.source)) {
        cv::Mat picture = readPicture(info.source);
        if (!picture.empty())
            m_pictures.push_back(picture);
    } else if (source.isFile()) {
        try {
            // Named backends only: the automatic choice tries a media pipeline and a picture
            // sequence first, both of which log errors for every ordinary video file.
            m_isVideo = m_video.open(info.source.toStdString(), cv::CAP_FFMPEG) && m_video.isOpened();
            if (!m_isVideo)
                m_isVideo = m_video.open(info.source.toStdString(), cv::CAP_OPENCV_MJPEG) && m_video.isOpened();
        } catch (const cv::Exception &e) {
            qWarning() << "capture/FrameSource.cpp SyntheticFrameSource:" << e.what();
            m_isVideo = false;
        }
        if (m_isVideo)
            m_nativeSize = cv::Size(int(m_video.get(cv::CAP_PROP_FRAME_WIDTH)), int(m_video.get(cv::CAP_PROP_FRAME_HEIGHT)));
    }
    // The first picture stands for the whole folder. Later ones of another size are still
    // delivered at their own size unless a size has been set.
    if (!m_pictures.empty())
        m_nativeSize = m_pictures.front().size();
    m_opened = m_isVideo || !m_pictures.empty();
    if (!m_opened)
        qWarning() << "capture/FrameSource.cpp SyntheticFrameSource: 无法读取相机源" << info.uniqueId << info.source;
}

bool SyntheticFrameSource::nextFrame(cv::Mat &frame)
{
    if (m_isVideo) {
        cv::Mat raw;
        bool ok = m_video.read(raw) && !raw.empty();
        // A looping video is rewound once after a failed read. If the next read fails too, the
        // caller gets false rather than an endless retry.
        if (!ok && m_info.loop) {
            m_video.set(cv::CAP_PROP_POS_FRAMES, 0);
            ok = m_video.read(raw) && !raw.empty();
        }
        frame = ok ? toBgr8(raw) : cv::Mat();
        return !frame.empty();
    }
    if (m_next >= m_pictures.size()) {
        if (!m_info.loop || m_pictures.empty()) {
            frame.release();
            return false;
        }
        m_next = 0;
    }
    // The clone protects the stored picture, which is played again on the next loop, from changes
    // the caller makes to its frame.
    frame = m_pictures[m_next++].clone();
    return true;
}

bool SyntheticFrameSource::read(cv::Mat &frame)
{
    if (!m_opened) {
        frame.release();
        return false;
    }
    // A camera delivers at its rate, not faster: wait for the next frame's time.
    const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / m_info.fps));
    const auto now = std::chrono::steady_clock::now();
    // Being more than one period late restarts the schedule at now, so a stalled reader does not
    // get a burst of overdue frames. At 25 fps the period is 40 ms: with a frame due at 1000 ms, a
    // call at 1100 ms returns without waiting and the next is due at 1140 ms.
    if (!m_started || now - m_due > period) {
        m_due = now;
        m_started = true;
    } else if (m_due > now) {
        std::this_thread::sleep_until(m_due);
    }
    // Advancing from the due time rather than from now keeps small delays from adding up: a frame
    // due at 1000 ms but read at 1030 ms is still followed by one due at 1040 ms.
    m_due += period;
    try {
        if (!nextFrame(frame))
            return false;
        if (!m_size.empty() && frame.size() != m_size) {
            cv::Mat scaled;
            cv::resize(frame, scaled, m_size, 0, 0, cv::INTER_AREA);
            frame = scaled;
        }
        return true;
    } catch (const cv::Exception &e) {
        qWarning() << "capture/FrameSource.cpp read:" << e.what();
        frame.release();
        return false;
    }
}

// Width and height arrive in separate calls, so the pair is checked after each one. Between the
// two calls it may match no declared size, which leaves m_size empty until the second call
// completes it. True means the property is known, not that the size was taken; get tells which
// size applies.
bool SyntheticFrameSource::set(int property, double value)
{
    if (property == cv::CAP_PROP_FRAME_WIDTH)
        m_wanted.width = int(value);
    else if (property == cv::CAP_PROP_FRAME_HEIGHT)
        m_wanted.height = int(value);
    else
        return false;
    // Like a driver, take only a size the camera offers; anything else keeps the native size.
    const bool declared = std::any_of(m_info.sizes.cbegin(), m_info.sizes.cend(), [&](const QSize &s) {
        return s.width() == m_wanted.width && s.height() == m_wanted.height;
    });
    m_size = declared ? m_wanted : cv::Size();
    return true;
}

double SyntheticFrameSource::get(int property) const
{
    const cv::Size size = m_size.empty() ? m_nativeSize : m_size;
    switch (property) {
    case cv::CAP_PROP_FRAME_WIDTH: return size.width;
    case cv::CAP_PROP_FRAME_HEIGHT: return size.height;
    case cv::CAP_PROP_FPS: return m_info.fps;
    default: return 0.0;
    }
}

void SyntheticFrameSource::release()
{
    // Clearing m_opened makes later reads return at once with an empty frame; nothing here reopens
    // the source.
    m_pictures.clear();
    m_video.release();
    m_opened = false;
}
