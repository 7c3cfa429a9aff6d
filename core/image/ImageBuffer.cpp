/*
 * Hands out large pixel and scratch buffers, mapped straight from the kernel on Linux and taken
 * from the heap otherwise. newImage wraps a scratch buffer in a QImage and passes ownership on
 * through a cleanup callback, while the length kept in the deleter tells how the memory must be
 * returned. Where mapping does not apply or fails, Qt allocates the image itself.
 */
#include "ImageApiPrivate.h"

#include <QtGlobal>

#include <cstdlib>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace imageapi {

namespace {

// Below this a buffer comes from the ordinary heap, which reuses its pages.
constexpr qint64 kMappedFrom = qint64(8) << 20;
constexpr size_t kHugePage = size_t(2) << 20;

void releaseImage(void *info)
{
    delete static_cast<Scratch *>(info);
}

} // namespace

void ScratchRelease::operator()(void *address) const
{
#ifdef Q_OS_LINUX
    if (length > 0) {
        munmap(address, length);
        return;
    }
#endif
    std::free(address);
}

Scratch scratch(size_t bytes)
{
#ifdef Q_OS_LINUX
    if (bytes >= size_t(kMappedFrom)) {
        // Rounded up to whole 2 MiB pages, so 9 MiB maps 10 MiB; munmap later gets this same
        // length.
        const size_t length = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        void *address = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (address == MAP_FAILED)
            return Scratch(nullptr, ScratchRelease{0});
        madvise(address, length, MADV_HUGEPAGE); // advice only: 4 KiB pages when refused
        return Scratch(address, ScratchRelease{length});
    }
#endif
    // At least one byte is requested, because malloc(0) may return null and null here means out of
    // memory.
    return Scratch(std::malloc(qMax<size_t>(bytes, 1)), ScratchRelease{0});
}

QImage newImage(int width, int height, QImage::Format format)
{
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    // Qt's own line alignment: whole 32-bit words.
    const qint64 bytesPerLine = ((qint64(width) * depth + 31) >> 5) << 2;
    const qint64 bytes = bytesPerLine * height;
    const bool palette = format == QImage::Format_Indexed8 || format == QImage::Format_Mono
                         || format == QImage::Format_MonoLSB;
    if (width > 0 && height > 0 && depth > 0 && bytes >= kMappedFrom && bytesPerLine <= INT_MAX && !palette) {
        auto *buffer = new Scratch(scratch(size_t(bytes)));
        if (*buffer) {
            QImage image(static_cast<uchar *>(buffer->get()), width, height, qsizetype(bytesPerLine), format,
                         releaseImage, buffer);
            if (!image.isNull())
                return image;
        }
        delete buffer;
    }
    return QImage(width, height, format);
}

} // namespace imageapi
