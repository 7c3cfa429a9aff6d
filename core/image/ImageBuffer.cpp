#include "ImageApiPrivate.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace imageapi {

namespace {

#ifdef Q_OS_LINUX
// Below this a buffer comes from the ordinary heap, which reuses its pages.
constexpr qint64 kMappedFrom = qint64(8) << 20;
constexpr qint64 kHugePage = qint64(2) << 20;

struct Mapping
{
    void *address;
    size_t length;
};

void unmap(void *info)
{
    const Mapping *mapping = static_cast<Mapping *>(info);
    munmap(mapping->address, mapping->length);
    delete mapping;
}
#endif

} // namespace

QImage newImage(int width, int height, QImage::Format format)
{
#ifdef Q_OS_LINUX
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    // Qt's own line alignment: whole 32-bit words.
    const qint64 bytesPerLine = ((qint64(width) * depth + 31) >> 5) << 2;
    const qint64 bytes = bytesPerLine * height;
    if (width > 0 && height > 0 && depth > 0 && bytes >= kMappedFrom && bytesPerLine <= INT_MAX
        && format != QImage::Format_Indexed8 && format != QImage::Format_Mono && format != QImage::Format_MonoLSB) {
        const size_t length = size_t((bytes + kHugePage - 1) / kHugePage * kHugePage);
        void *address = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (address != MAP_FAILED) {
            madvise(address, length, MADV_HUGEPAGE); // advice only: 4 KiB pages when refused
            auto *mapping = new Mapping{address, length};
            QImage image(static_cast<uchar *>(address), width, height, qsizetype(bytesPerLine), format, unmap, mapping);
            if (!image.isNull())
                return image;
            unmap(mapping);
        }
    }
#endif
    return QImage(width, height, format);
}

} // namespace imageapi
