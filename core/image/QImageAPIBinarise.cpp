// Binarisation, contour extraction, the image-returning Atkinson dither, borders, crops, saving.
#include "QImageAPI.h"

#include "ImageApiPrivate.h"

#include <QFileInfo>
#include <QPainter>

#include <opencv2/imgproc.hpp>

#include <climits>

// Turns images into two-level, outlined, dithered, framed or cropped versions and writes images to
// disk. No state is shared between calls: results are built in a copy or on a fresh canvas, so the
// caller's pixels stay as they were. The one-argument overload here is also the first stage of
// ContourExtraction, which reads its bytes as zero or non-zero. Null input gives a null image or
// false, while cropToCustomShape answers unusable shapes with a copy of the input and reports
// success through its flag.
QImage QImageAPI::Binaryzation(const QImage &image)
try {
    using namespace imageapi;
    const qint64 start = now();
    // Four channels are read where they are, not copied first.
    const QImage::Format format = image.format();
    const bool four = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
                      || format == QImage::Format_ARGB32_Premultiplied;
    // The matrix borrows the image's memory, so image must outlive it. The row step comes from
    // bytesPerLine because the stride need not be width times 4; the const_cast merely satisfies
    // the Mat constructor.
    const cv::Mat src = four && !image.isNull()
                            ? cv::Mat(image.height(), image.width(), CV_8UC4, const_cast<uchar *>(image.constBits()),
                                      size_t(image.bytesPerLine()))
                            : QImageToMat(image);
    if (src.empty())
        return QImage();
    const cv::Mat grey = greyForTracing(src);
    cv::Mat two;
    // The comparison is strict: grey 128 becomes 0 and 129 becomes 255.
    cv::threshold(grey, two, 128, 255, cv::THRESH_BINARY);
    QImage result = Mat2QImage(two);
    logDone("Binaryzation", start);
    return result;
} catch (const std::exception &e) {
    // OpenCV's exceptions derive from std::exception, so a failed matrix step ends here as a null
    // image instead of reaching the caller.
    imageapi::logFailure("Binaryzation", e);
    return QImage();
}

QImage QImageAPI::Binaryzation(const QImage &image, int lower, int upper)
{
    using namespace imageapi;
    const qint64 start = now();
    QImage work = rgb888Copy(image);
    if (work.isNull())
        return QImage();
    const int w = work.width();
    for (int y = 0; y < work.height(); ++y) {
        uchar *p = work.scanLine(y);
        for (int x = 0; x < w; ++x, p += 3) {
            const int m = (p[0] + p[1] + p[2]) / 3;
            // The upper limit is tested first, so it wins if the limits are swapped. A mean within
            // the limits replaces all three channels, which drops the colour: with limits 50 and
            // 200, (10, 60, 81) has mean 50 and becomes (50, 50, 50).
            const uchar v = m > upper ? 255 : (m < lower ? 0 : uchar(m));
            p[0] = p[1] = p[2] = v;
        }
    }
    logDone("Binaryzation", start);
    return work;
}

QImage QImageAPI::ContourExtraction(const QImage &image)
{
    using namespace imageapi;
    const qint64 start = now();
    const QImage bin = Binaryzation(image);
    if (bin.isNull())
        return QImage();
    const int w = bin.width(), h = bin.height();
    QImage result(w, h, QImage::Format_RGB888);
    if (result.isNull())
        return QImage();
    result.fill(Qt::white);
    // The loops skip the outermost pixels so that all eight neighbours exist. That one-pixel frame
    // stays white, and an image under 3 pixels wide or high comes out entirely white.
    for (int y = 1; y < h - 1; ++y) {
        const uchar *up = bin.constScanLine(y - 1);
        const uchar *mid = bin.constScanLine(y);
        const uchar *down = bin.constScanLine(y + 1);
        uchar *out = result.scanLine(y);
        for (int x = 1; x < w - 1; ++x) {
            if (mid[x] != 0)
                continue;
            // A dark pixel whose eight neighbours are all dark is interior and left white; one
            // light neighbour, even a diagonal one, makes it part of the outline.
            const bool inner = !up[x - 1] && !up[x] && !up[x + 1] && !mid[x - 1] && !mid[x + 1]
                               && !down[x - 1] && !down[x] && !down[x + 1];
            if (!inner)
                out[3 * x] = out[3 * x + 1] = out[3 * x + 2] = 0;
        }
    }
    logDone("ContourExtraction", start);
    return result;
}

QImage QImageAPI::AtkinsonDither(const QImage &image)
{
    using namespace imageapi;
    if (image.isNull())
        return QImage();
    // Palette formats cannot take arbitrary greys: those are dithered in 32-bit colour.
    const QImage::Format f = image.format();
    QImage work = (f == QImage::Format_Indexed8 || f == QImage::Format_Mono || f == QImage::Format_MonoLSB)
                      ? image.convertToFormat(QImage::Format_RGB32)
                      : image.copy();
    const int w = work.width(), h = work.height();
    // Adds a share of the error to one neighbour and stores it as opaque grey. Shares falling
    // outside the image are dropped; y needs no lower check because callers pass only the current
    // or the next row.
    const auto spread = [&work, w, h](int x, int y, int share) {
        if (x < 0 || x >= w || y >= h)
            return;
        const int g = clampByte(qGray(work.pixel(x, y)) + share);
        work.setPixel(x, y, qRgb(g, g, g));
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QRgb px = work.pixel(x, y);
            // The weights add up to 32, so s is the grey level times 32 and 4096 corresponds to
            // grey 128.
            const int s = 11 * qRed(px) + 16 * qGreen(px) + 5 * qBlue(px);
            const bool white = s >= 4096;
            work.setPixel(x, y, white ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
            // Grey 100 gives s = 3200, turns black and passes on 100 / 8 = 12; grey 200 turns
            // white and passes on -55 / 8 = -6, truncated toward zero. The targets are all pixels
            // the scan has yet to visit.
            const int share = (s / 32 - (white ? 255 : 0)) / 8;
            spread(x + 1, y, share);
            spread(x + 2, y, share);
            spread(x, y + 1, share);
            spread(x - 1, y + 1, share);
            spread(x + 1, y + 1, share);
        }
    }
    return work;
}

QImage QImageAPI::addRectBorder(QImage image, int horizontal, int vertical, QColor colour)
{
    if (image.isNull())
        return QImage();
    // QPainter cannot paint on an Indexed8 image, and the canvas takes its format from this one.
    if (image.format() == QImage::Format_Indexed8)
        image = image.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    const int bw = qMax(0, horizontal), bh = qMax(0, vertical);
    // Summed in 64 bits because the int additions below could overflow with very wide borders.
    if (qint64(w) + 2 * qint64(bw) > INT_MAX || qint64(h) + 2 * qint64(bh) > INT_MAX)
        return QImage();
    QImage canvas(w + 2 * bw, h + 2 * bh, image.format());
    if (canvas.isNull())
        return QImage();
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.setPen(QPen(QBrush(Qt::black, Qt::SolidPattern), 1, Qt::SolidLine, Qt::SquareCap,
                            Qt::BevelJoin));
        // Top and bottom bands span the full width and the side bands only the image's height, so
        // the four do not overlap at the corners.
        const QRect bands[] = {QRect(0, 0, w + 2 * bw, bh), QRect(0, h + bh, w + 2 * bw, bh),
                               QRect(0, bh, bw, h), QRect(w + bw, bh, bw, h)};
        for (const QRect &band : bands) {
            if (band.isEmpty())
                continue;
            painter.drawRects(&band, 1);
            painter.fillRect(band, colour);
        }
        // Painted after the bands, because a band's one-pixel outline reaches past its right and
        // bottom edges into the image area.
        painter.drawImage(bw, bh, image);
    }
    return canvas;
}

QImage QImageAPI::addCircleBorder(QImage image, int horizontal, int vertical)
{
    if (image.isNull())
        return QImage();
    if (image.format() == QImage::Format_Indexed8)
        image = image.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    const int a = qMax(0, horizontal), b = qMax(0, vertical);
    if (qint64(w) + 2 * qint64(a) > INT_MAX || qint64(h) + 2 * qint64(b) > INT_MAX)
        return QImage();
    // The square's side is the larger bordered dimension, not the diagonal, so corners can stick
    // out of the disc: 100 x 100 with borders of 10 gives a radius of 60, while the corners lie
    // about 70.7 from the centre.
    const int S = qMax(w + 2 * a, h + 2 * b);
    // Rounds down to an even diameter: a side of 121 gives 120.
    const int E = 2 * (S / 2);
    QImage canvas(S, S, image.format());
    if (canvas.isNull())
        return QImage();
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(QBrush(Qt::black, Qt::SolidPattern), 1, Qt::SolidLine, Qt::SquareCap,
                            Qt::BevelJoin));
        painter.drawEllipse(QRect(0, 0, E, E));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
        QPainterPath disc;
        disc.addEllipse(QRectF(0.0, 0.0, E, E));
        painter.drawPath(disc);
        painter.drawImage((S - w) / 2, (S - h) / 2, image);
        // Part of the rectangle lies above the canvas: borders 30 and 10 give y = -10 and height
        // 20, blackening rows 0 to 9.
        if (a > b)
            painter.drawRect(QRect(0, -((a - b) / 2), E, a - b));
        else if (b > a)
            painter.drawRect(QRect(-((b - a) / 2), 0, b - a, E));
    }
    return canvas;
}

QImage QImageAPI::cropToRectangle(const QImage &image, const QRect &rect)
{
    if (image.isNull())
        return QImage();
    // normalized() accepts a rectangle dragged up or leftwards. Clipping comes before the copy
    // because QImage::copy would pad areas outside the image: a 50 x 50 rectangle at (80, 80) of a
    // 100 x 100 image yields 20 x 20.
    const QRect inside = rect.normalized().intersected(image.rect());
    if (inside.isEmpty())
        return QImage();
    return image.copy(inside);
}

QImage QImageAPI::cropToCustomShape(const QImage &image, QPainterPath path, bool &ok)
{
    // Stays false on every early return; those hand back the whole image, so only this flag tells
    // a caller that nothing was cropped.
    ok = false;
    if (path == QPainterPath() || image.isNull())
        return image.copy();
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const QRectF crop = path.boundingRect().intersected(QRectF(0, 0, image.width(), image.height()));
    if (crop.width() <= 0 || crop.height() <= 0)
        return image.copy();
    // A crop narrower or lower than half a pixel rounds to 0, which makes a null image and takes
    // the fallback below.
    QImage result(qRound(crop.width()), qRound(crop.height()), QImage::Format_ARGB32);
    if (result.isNull())
        return image.copy();
    result.fill(Qt::transparent);
    {
        QPainter painter(&result);
        painter.setRenderHint(QPainter::Antialiasing, true);
        // Must precede setClipPath, which reads the path in the coordinates current at that
        // moment. Path and image then shift together, bringing the crop's corner to the origin.
        painter.translate(-crop.topLeft());
        painter.setClipPath(path, Qt::ReplaceClip);
        painter.drawImage(0, 0, argb);
    }
    ok = true;
    return result;
}

bool QImageAPI::saveImage(const QImage &image, const QString &path, int quality)
{
    if (image.isNull()) {
        qWarning() << "image.cpp/QImageAPI.cpp saveImage: 保存失败：图像为空";
        return false;
    }
    // The suffix alone picks the encoder, ignoring case; an unsupported one is refused before any
    // file is opened.
    const QString suffix = QFileInfo(path).suffix().toLower();
    const char *format = nullptr;
    if (suffix == QLatin1String("png"))
        format = "PNG";
    else if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        format = "JPG";
    else if (suffix == QLatin1String("bmp"))
        format = "BMP";
    if (!format) {
        qWarning().noquote() << "image.cpp/QImageAPI.cpp saveImage: 保存失败：不支持的格式" << suffix;
        return false;
    }
    // Quality counts only for JPEG, where 150 becomes 100; -1 asks Qt for its default.
    const int q = qstrcmp(format, "JPG") == 0 ? qBound(0, quality, 100) : -1;
    const bool saved = image.save(path, format, q);
    if (!saved)
        qWarning().noquote() << "image.cpp/QImageAPI.cpp saveImage: 保存失败：路径或权限问题" << path;
    return saved;
}
