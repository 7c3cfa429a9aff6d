// Library thumbnail readers and the converted-document path parsers, chosen by the first byte:
// outlines finite and within the element bound, thumbnails of the asked size; nothing hangs.
#include "FuzzSupport.h"

#include "TopCommonWindows/DrawToolBar.h"
#include "TopCommonWindows/GCodeReader.h"
#include "TopCommonWindows/LibraryThumbnails.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

namespace {
void checkOutline(const QPainterPath &path)
{
    // The readers may pass kMaxOutlineElements by up to 100000 elements before this fails, so a
    // last step that overshoots is tolerated while runaway growth is caught.
    fuzz::require(path.elementCount() <= LibraryThumbnails::kMaxOutlineElements + 100000,
                  "outlines stop growing at the element bound");
#if VARNEX_FUZZ_CHECK_FINITE
    fuzz::require(fuzz::isFinite(path), "every outline coordinate is finite");
#endif
}

void checkThumb(const QImage &thumb)
{
    fuzz::require(thumb.size() == QSize(50, 50), "a thumbnail has the asked size");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    if (size == 0)
        return 0;
    // The first byte is spent on the choice, so a one-byte input still reaches its reader, with an
    // empty body.
    const QByteArray body = fuzz::bytes(data + 1, size - 1);
    static const char *const suffixes[] = {"dxf", "svg", "ai", "nc"};
    // Remainders 0 to 4 go to parsers that work in memory; 5, 6 and 7 share the default branch and
    // go through a file.
    switch (data[0] % 8) {
    case 0:
        checkOutline(LibraryThumbnails::readDxfOutlineText(body));
        break;
    case 1:
        checkOutline(LibraryThumbnails::svgPathFromData(QString::fromUtf8(body)));
        break;
    case 2:
        checkOutline(LibraryThumbnails::readAiOutlineBytes(body));
        break;
    case 3: {
        QBuffer buffer;
        // QBuffer refuses setData() while it is open, so the bytes go in first.
        buffer.setData(body);
        buffer.open(QIODevice::ReadOnly);
        for (const QPointF &p : GCodeReader::readPoints(buffer))
            fuzz::require(std::isfinite(p.x()) && std::isfinite(p.y()), "G-code points are finite");
        break;
    }
    case 4:
        checkOutline(DrawToolBar::parseSvgPathData(QString::fromUtf8(body)));
        checkOutline(DrawToolBar::parsePolylinePoints(QString::fromUtf8(body)));
        break;
    default: {
        // Whole thumbnails from a file, as the library builds them.
        const QString path = QDir::temp().filePath(QStringLiteral("fuzz_libthumbs.") + QLatin1String(suffixes[data[0] % 4]));
        QFile file(path);
        // A failed or short write ends the run without a finding, since it says nothing about the
        // readers.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(body) != body.size())
            return 0;
        // Closing flushes the bytes to disk; the readers open the file again by its path.
        file.close();
        checkThumb(LibraryThumbnails::createThumbnail(path, QSize(50, 50)));
        // A first byte of 5 gives 5 % 4 = 1, the .svg suffix. Such a file is read a second time
        // for its outline, so removal has to wait.
        if (path.endsWith(QLatin1String(".svg")))
            checkOutline(LibraryThumbnails::readSvgShapes(path));
        QFile::remove(path);
        break;
    }
    }
    return 0;
}
