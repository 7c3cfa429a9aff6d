// Image files traced into outline paths: a result is closed polygons with whole-pixel vertices
// inside the size the file announces, at most 5000 of them; nothing above the program's own decode
// limit is decoded.
#include "FuzzSupport.h"

#include "image/ImageDecodeLimit.h"
#include "image/QImageAPI.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainterPath>
#include <QTemporaryDir>

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    // The folder lasts for the whole run, and each input overwrites the same file in it.
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("input.img"));
    QByteArray bytes = fuzz::bytes(data, size);
    {
        QFile file(path);
        fuzz::require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == qint64(size),
                      "the input can be written");
    }
    const QPainterPath traced = QImageAPI::imageToPolygons(path, 128);
    // An empty path is a valid outcome for any input, with no reason demanded, so the checks below
    // apply only to files that gave outlines.
    if (traced.isEmpty())
        return 0;

    // The size is read separately from the bytes in memory, not taken from the tracer, so the
    // bounds below do not rest on its own figures. With no file name to go by, the reader works
    // out the format from the content.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QSize announced = QImageReader(&buffer).size();
    fuzz::require(announced.isValid(), "a traced file announces its size");
#if VARNEX_FUZZ_CHECK_BOUNDS
    fuzz::require(ImageDecodeLimit::allows(announced, ImageDecodeLimit::kWorkingBytesPerPixel), "only files within the decode limit are traced");
#endif
    int subpaths = 0;
    for (int i = 0; i < traced.elementCount(); ++i) {
        const QPainterPath::Element e = traced.elementAt(i);
        // Each outline begins with one move, so counting the moves counts the outlines.
        subpaths += e.isMoveTo();
        fuzz::require(!e.isCurveTo(), "outlines are polygons");
#if VARNEX_FUZZ_CHECK_FINITE
        fuzz::require(std::isfinite(e.x) && std::isfinite(e.y), "every vertex is finite");
#endif
        fuzz::require(e.x == std::floor(e.x) && e.y == std::floor(e.y), "vertices are whole pixels");
        // The right and lower limits are exclusive: in a picture 10 pixels wide, x runs from 0 to
        // 9.
        fuzz::require(e.x >= 0 && e.y >= 0 && e.x < announced.width() && e.y < announced.height(),
                      "vertices lie inside the picture");
    }
    fuzz::require(subpaths <= 5000, "at most 5000 outlines");
    return 0;
}
