/*
 * Keeps the library-wide bound in one atomic value, which setBytes replaces and allows checks
 * picture sizes against.
 */
#include "ImageDecodeLimit.h"

#include <atomic>

namespace {
std::atomic<qint64> g_limit{ImageDecodeLimit::kDefaultBytes};
}

qint64 ImageDecodeLimit::bytes()
{
    return g_limit.load(std::memory_order_relaxed);
}

void ImageDecodeLimit::setBytes(qint64 bytes)
{
    g_limit.store(bytes > 0 ? bytes : kDefaultBytes, std::memory_order_relaxed);
}

bool ImageDecodeLimit::allows(const QSize &size, int bytesPerPixel)
{
    if (size.width() <= 0 || size.height() <= 0 || bytesPerPixel <= 0)
        return false;
    const qint64 pixels = qint64(size.width()) * size.height();
    // Dividing the bound, rather than multiplying the pixel count, avoids overflowing qint64.
    return pixels <= bytes() / bytesPerPixel;
}
