#pragma once

// Helpers shared by the toolbox's sources; not exported.

#include <QDateTime>
#include <QDebug>
#include <QImage>

#include <opencv2/core.hpp>

#include <exception>
#include <memory>

namespace imageapi {

inline qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// The timing line of an operation that logs: "结束:" and the elapsed milliseconds.
inline void logDone(const char *function, qint64 start, const char *text = "结束:")
{
    qDebug().noquote() << QStringLiteral("image.cpp/QImageAPI.cpp %1").arg(QLatin1String(function))
                       << QString::fromUtf8(text) << (now() - start);
}

// A detached RGB888 copy of the image (null for a null image).
inline QImage rgb888Copy(const QImage &image)
{
    if (image.isNull())
        return QImage();
    QImage copy = image.format() == QImage::Format_RGB888 ? image.copy()
                                                           : image.convertToFormat(QImage::Format_RGB888);
    return copy;
}

// A new image of that size and format for an operation's result. A large pixel buffer is mapped in
// huge pages where the system offers them: a fresh buffer of tens of megabytes otherwise costs a
// page fault per 4 KiB on first write, more than a simple filter's own work. Null when out of memory.
QImage newImage(int width, int height, QImage::Format format);

// Scratch memory of that many bytes, in huge pages where the system offers them; not initialised.
// Null when out of memory.
struct ScratchRelease
{
    size_t length;
    void operator()(void *address) const;
};
using Scratch = std::unique_ptr<void, ScratchRelease>;
Scratch scratch(size_t bytes);

// One grey plane from a 1, 3 or 4 channel matrix; transparent pixels count as white. Any other
// channel count gives an empty matrix.
cv::Mat greyForTracing(const cv::Mat &mat);

// Out of memory (or an OpenCV error) inside an operation: logged, and the operation gives its
// empty result; nothing is thrown across the library's boundary.
inline void logFailure(const char *function, const std::exception &e)
{
    qWarning().noquote() << QStringLiteral("image.cpp/QImageAPI.cpp %1:").arg(QLatin1String(function)) << e.what();
}

// Runs make() under function's name: the timing line follows an image made (a refused input gives
// a null image and no line); a failure inside is logged and gives a null image.
template<typename Make>
QImage timed(const char *function, Make make)
try {
    const qint64 start = now();
    QImage result = make();
    if (!result.isNull())
        logDone(function, start);
    return result;
} catch (const std::exception &e) {
    logFailure(function, e);
    return QImage();
}

inline int clampByte(int v)
{
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

} // namespace imageapi
