// Error diffusion, ordered dithering, the dot data of bitmaps and the small pixel functions.
#include "QImageAPI.h"

#include "ImageApiPrivate.h"
#include "ImageDecodeLimit.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One neighbour that takes a share of a pixel's error. Taps must lead to pixels not yet visited,
// to the right in the same row or in a later row, because diffusePlane works in place and a tap
// pointing back would alter finished output.
struct Tap
{
    int dy;
    int dx;
    // Numerator over the kernel's divisor. It is not read for Share::Atkinson, where each tap gets
    // the same share.
    int weight;
};

// How a share becomes an integer. Nearest goes through nearestShare and is symmetric around zero.
// Atkinson is (e + 4) / 8 with C++ truncation, which is not: an error of 4 gives 1, but -4 gives 0
// and -12 gives -1.
enum class Share { Nearest, Atkinson };

struct Kernel
{
    // Equals the sum of the weights in kFloyd, kStucki and kJarvis, so these pass on the whole
    // error apart from rounding. In kAtkinson six weights of 1 stand over 8, so a quarter is
    // dropped.
    int divisor;
    Share rounding;
    std::vector<Tap> taps; // in reading order: rest of row y, then row y + 1, then row y + 2
};

const Kernel kFloyd{16, Share::Nearest, {{0, 1, 7}, {1, -1, 3}, {1, 0, 5}, {1, 1, 1}}};
const Kernel kAtkinson{8, Share::Atkinson,
                       {{0, 1, 1}, {0, 2, 1}, {1, -1, 1}, {1, 0, 1}, {1, 1, 1}, {2, 0, 1}}};
const Kernel kStucki{42, Share::Nearest,
                     {{0, 1, 8}, {0, 2, 4}, {1, -2, 2}, {1, -1, 4}, {1, 0, 8}, {1, 1, 4}, {1, 2, 2},
                      {2, -2, 1}, {2, -1, 2}, {2, 0, 4}, {2, 1, 2}, {2, 2, 1}}};
const Kernel kJarvis{48, Share::Nearest,
                     {{0, 1, 7}, {0, 2, 5}, {1, -2, 3}, {1, -1, 5}, {1, 0, 7}, {1, 1, 5}, {1, 2, 3},
                      {2, -2, 1}, {2, -1, 3}, {2, 0, 5}, {2, 1, 3}, {2, 2, 1}}};

// weight × error ÷ divisor, to nearest with halves away from zero, in exact integer arithmetic.
inline int nearestShare(int numerator, int divisor)
{
    // Negative numerators are negated first because integer division truncates towards zero. With
    // weight 7, error -100 and divisor 16: (1400 + 16) / 32 = 44, so the share is -44 for an exact
    // -43.75.
    return numerator >= 0 ? (2 * numerator + divisor) / (2 * divisor)
                          : -((-2 * numerator + divisor) / (2 * divisor));
}

// Diffusion over a plane of grey bytes (the pixels' HSV values), in place.
void diffusePlane(uchar *plane, qsizetype stride, int w, int h, int threshold, const Kernel &k)
{
    using namespace imageapi;
    // Shares per weight are the same for every pixel with the same error: precompute per error.
    const size_t taps = k.taps.size();
    // One group of shares per error, starting at (e + 255) * taps. A byte minus 0 or 255 stays
    // within -255 to 255 whatever the threshold, so 511 groups are enough.
    std::vector<int> shares(511 * taps);
    for (int e = -255; e <= 255; ++e)
        for (size_t t = 0; t < taps; ++t)
            shares[size_t(e + 255) * taps + t] = k.rounding == Share::Atkinson
                                                     ? (e + 4) / 8
                                                     : nearestShare(k.taps[t].weight * e, k.divisor);
    for (int y = 0; y < h; ++y) {
        uchar *row = plane + y * stride;
        for (int x = 0; x < w; ++x) {
            const int v = row[x];
            // With threshold 128 a level of 100 turns black and leaves an error of 100, while 200
            // turns white and leaves -55. A threshold of 0 or less makes the whole plane white,
            // one above 255 makes it black.
            const int out = v >= threshold ? 255 : 0;
            row[x] = uchar(out);
            const int e = v - out;
            if (e == 0)
                continue;
            const int *s = shares.data() + size_t(e + 255) * taps;
            for (size_t t = 0; t < taps; ++t) {
                const Tap &tap = k.taps[t];
                const int nx = x + tap.dx, ny = y + tap.dy;
                // Shares that would fall beyond the left, right or bottom edge are dropped. The
                // upper edge needs no test because no kernel has a negative dy.
                if (nx < 0 || nx >= w || ny >= h)
                    continue;
                uchar &n = plane[ny * stride + nx];
                // The clamp comes before the narrowing to a byte: 250 + 20 would otherwise wrap
                // round to 14. What exceeds the byte range is lost, not carried further.
                n = uchar(clampByte(n + s[t]));
            }
        }
    }
}

// Formats whose scan lines can be read as QRgb without conversion. Premultiplied pixels still need
// qUnpremultiply before their channels are compared.
bool isDirect32(QImage::Format f)
{
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32
           || f == QImage::Format_ARGB32_Premultiplied;
}

// In these formats QImage::setPixel takes a colour table index, not a colour, so results are
// written to a new image of another format.
bool isPalette(QImage::Format f)
{
    return f == QImage::Format_Indexed8 || f == QImage::Format_Mono || f == QImage::Format_MonoLSB;
}

// Runs fn(plane, stride, w, h) on the image's HSV values and stores the plane back as opaque grey.
// An 8-bit grey image is worked on through its own rows; palette formats come back as 8-bit grey.
template<typename Fn>
void onValuePlane(QImage &image, Fn fn)
{
    if (image.isNull())
        return;
    const int w = image.width(), h = image.height();
    if (image.format() == QImage::Format_Grayscale8) {
        // fn works on a deep copy and the image is replaced last, so an exception inside fn leaves
        // the caller's picture as it was.
        QImage work = image.copy();
        // Scan lines are padded to four bytes, so the stride can exceed the width: 5 pixels take 8
        // bytes.
        fn(work.bits(), work.bytesPerLine(), w, h);
        image = work;
        return;
    }
    // Packed without padding, hence the stride of w passed to fn below. The size is computed in
    // size_t so that large pictures do not overflow int.
    std::vector<uchar> plane(size_t(w) * h);
    const QImage src = isDirect32(image.format()) ? image
                                                  : image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        uchar *out = plane.data() + size_t(y) * w;
        for (int x = 0; x < w; ++x) {
            // HSV value: the largest channel (of the unpremultiplied colour).
            const QRgb c = image.format() == QImage::Format_ARGB32_Premultiplied ? qUnpremultiply(in[x])
                                                                                 : in[x];
            // Alpha plays no part. Pure red gives 255 here, while qGray, used in
            // applyJJNDithering, would give 87.
            out[x] = uchar(std::max({qRed(c), qGreen(c), qBlue(c)}));
        }
    }
    fn(plane.data(), w, w, h);
    QImage work;
    if (isDirect32(image.format())) {
        work = QImage(w, h, image.format());
        for (int y = 0; y < h; ++y) {
            const uchar *in = plane.data() + size_t(y) * w;
            QRgb *out = reinterpret_cast<QRgb *>(work.scanLine(y));
            // Multiplying by 0x010101 copies the byte into red, green and blue: 0x80 becomes
            // 0xFF808080.
            for (int x = 0; x < w; ++x)
                out[x] = 0xFF000000u | (uint(in[x]) * 0x010101u);
        }
    } else if (isPalette(image.format())) {
        work = QImage(w, h, QImage::Format_Grayscale8);
        for (int y = 0; y < h; ++y)
            std::copy_n(plane.data() + size_t(y) * w, w, work.scanLine(y));
    } else {
        // Other formats keep their own layout. setPixel converts the grey to it, which is slower
        // than writing rows but needs no knowledge of the format.
        work = image.copy();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int g = plane[size_t(y) * w + x];
                work.setPixel(x, y, qRgb(g, g, g));
            }
    }
    image = work;
}

// Shared body of the four kernel ditherers. Exceptions such as a failed allocation end here, so
// callers get no error and can tell failure only by the unchanged picture.
void errorDiffusion(QImage &image, int threshold, const Kernel &kernel)
{
    using namespace imageapi;
    try {
        onValuePlane(image, [threshold, &kernel](uchar *p, qsizetype stride, int w, int h) {
            diffusePlane(p, stride, w, h, threshold, kernel);
        });
    } catch (const std::exception &e) {
        imageapi::logFailure("errorDiffusion", e); // the image is left as it was
    }
}

void logMs(const char *text, qint64 ms)
{
    qDebug().noquote() << "image.cpp/QImageAPIDither.cpp" << text << ms;
}

} // namespace

void floydSteinbergDithering(QImage &image, int threshold)
{
    errorDiffusion(image, threshold, kFloyd);
}

// With threshold 128 a level of 100 hands 13 to each of six neighbours, 78 in total, and the other
// 22 vanish. This raises contrast compared with the kernels that pass on the full error.
void QImageAPI::atkinsonDithering(QImage &image, int threshold)
{
    errorDiffusion(image, threshold, kAtkinson);
}

void stuckiDithering(QImage &image, int threshold)
{
    errorDiffusion(image, threshold, kStucki);
}

void QImageAPI::jarvisDithering(QImage &image, int threshold)
{
    errorDiffusion(image, threshold, kJarvis);
}

// No error is carried from pixel to pixel: each level is compared with the threshold at its place
// in a repeating 4 × 4 tile, so the result does not depend on the order of visits.
void orderedDithering(QImage &image)
try {
    // Holds 0 to 15 once each; times 17 they spread over 0 to 255. Level 128 exceeds the
    // thresholds of entries 0 to 7 (at most 119), so half of the tile turns white.
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    onValuePlane(image, [](uchar *p, qsizetype stride, int w, int h) {
        for (int y = 0; y < h; ++y) {
            uchar *row = p + y * stride;
            for (int x = 0; x < w; ++x)
                row[x] = row[x] > 17 * bayer[y & 3][x & 3] ? 255 : 0;
        }
    });
} catch (const std::exception &e) {
    imageapi::logFailure("orderedDithering", e);
}

// Uses three taps of its own, not kJarvis: 7/16 below, 5/16 to the right and 1/16 diagonally below
// right. Together they pass on 13/16 of the error. It also starts from qGray levels, not from the
// largest channel.
void applyJJNDithering(QImage &image)
try {
    using namespace imageapi;
    if (image.isNull())
        return;
    // Grey levels (qGray) of the pixels; the row above is never touched again once set.
    const int w = image.width(), h = image.height();
    std::vector<int> g(size_t(w) * h);
    const QImage src = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        for (int x = 0; x < w; ++x)
            g[size_t(y) * w + x] = qGray(in[x]);
    }
    // Drops shares that fall outside the picture and clamps the sum, so stored levels stay usable
    // as grey values.
    const auto add = [&g, w, h](int x, int y, int share) {
        if (x < 0 || x >= w || y < 0 || y >= h)
            return;
        int &n = g[size_t(y) * w + x];
        n = clampByte(n + share);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int &v = g[size_t(y) * w + x];
            // Level 128 itself turns black here, while the kernel ditherers called with threshold
            // 128 turn it white.
            const int out = v > 128 ? 255 : 0;
            const int e = v - out;
            // Integer division truncates towards zero: an error of -100 gives -43 here, where
            // nearestShare would give -44.
            add(x, y + 1, 7 * e / 16);
            add(x + 1, y, 5 * e / 16);
            add(x + 1, y + 1, e / 16);
            v = out;
        }
    // A palette picture comes back as RGB32 because setPixel would read the colour as an index.
    // Other formats are kept.
    QImage work = isPalette(image.format()) ? QImage(w, h, QImage::Format_RGB32) : image.copy();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int v = g[size_t(y) * w + x];
            work.setPixel(x, y, qRgb(v, v, v));
        }
    image = work;
} catch (const std::exception &e) {
    imageapi::logFailure("applyJJNDithering", e);
    return;
}

// Gives one row of dots per image line, with positions in grid pixels and values of 255 or 0.
DotRows imageToFloatData(const QImage &grid)
{
    DotRows rows;
    if (grid.isNull())
        return rows;
    const QImage grey = grid.format() == QImage::Format_Grayscale8
                            ? grid
                            : grid.convertToFormat(QImage::Format_ARGB32);
    const bool direct = grey.format() == QImage::Format_Grayscale8;
    rows.reserve(grid.height());
    for (int y = 0; y < grid.height(); ++y) {
        DotRow row;
        row.reserve(grid.width());
        const uchar *line = grey.constScanLine(y);
        for (int x = 0; x < grid.width(); ++x) {
            const int level = direct ? line[x] : qGray(reinterpret_cast<const QRgb *>(line)[x]);
            // The cut at 129 changes nothing in a dithered grid of 0 and 255, but it decides the
            // dots of a grid that was not dithered: 128 becomes 0, 129 becomes 255.
            row.append({QPointF(x, y), level >= 129 ? 255.0f : 0.0f});
        }
        rows.append(std::move(row));
    }
    return rows;
}

// Scales dot positions from grid to picture pixels and returns the pitch as the second member.
// With a width of 1000 on 200 cells the pitch is 5, so the dot in column 3 lands at x = 15.
DotData mapToOriginalSize(const DotRows &rows, int fullWidth, int fullHeight, int gridWidth,
                          int gridHeight)
{
    DotData data;
    if (gridWidth <= 0 || gridHeight <= 0) {
        // A zero pitch and no rows mean that there is no grid; this also keeps the divisions below
        // from dividing by zero.
        data.second = {0.0f, 0.0f};
        return data;
    }
    const float px = float(fullWidth) / float(gridWidth);
    const float py = float(fullHeight) / float(gridHeight);
    data.second = {px, py};
    // The result has gridHeight rows whatever was passed in: missing rows stay empty and surplus
    // ones are ignored.
    data.first.resize(gridHeight);
    const int n = int(qMin<qsizetype>(rows.size(), gridHeight));
    for (int r = 0; r < n; ++r) {
        DotRow &out = data.first[r];
        out.reserve(rows[r].size());
        for (const auto &dot : rows[r])
            out.append({QPointF(float(dot.first.x() * double(px)), float(dot.first.y() * double(py))),
                        dot.second});
    }
    return data;
}

QSizeF QImageAPI::mosaicGrid(const QSize &image, double dpi)
{
    // Written as !(dpi > 0) so that NaN is rejected too. The QSizeF returned is invalid, with
    // sides of -1, which mosaicBytes counts as zero.
    if (!(dpi > 0) || !std::isfinite(dpi) || image.isEmpty())
        return QSizeF();
    // Cell edge in picture pixels: 254 dpi gives 5, so a width of 1003 holds 200 whole cells. A
    // cell larger than the picture gives 0 cells, which createMosaicDPI treats as no grid.
    const double cell = 1270.0 / dpi;
    return QSizeF(std::trunc(image.width() / cell), std::trunc(image.height() / cell));
}

double QImageAPI::mosaicBytes(const QSizeF &grid)
{
    // At the peak the grey grid (a byte a dot) and two lists of its dots are held: as found and
    // as mapped back to the picture, or the mapped ones and the generator's copy of them by lines.
    constexpr double kBytesPerDot = 1.0 + 2.0 * sizeof(DotRow::value_type);
    return qMax(0.0, grid.width()) * qMax(0.0, grid.height()) * kBytesPerDot;
}

// The returned picture is a plain copy of the input on each path; the dots go out through data.
// Modes 1, 3, 4 and 5 choose a ditherer.
QImage QImageAPI::createMosaicDPI(const QImage &image, int dpi, int mode, bool, DotData &data,
                                  int threshold)
try {
    // Grey picture and black-and-white keep the dots they had.
    if (mode == 0 || mode == 2)
        return image.copy();
    const int W = image.width(), H = image.height();
    int gw = 0, gh = 0;
    if (dpi > 0 && !image.isNull()) {
        const QSizeF cells = mosaicGrid(image.size(), dpi);
        // A grid whose making would hold more than the library's decode bound is not made.
        if (mosaicBytes(cells) <= double(ImageDecodeLimit::bytes())) {
            // The counts become int after the bound check because converting a double too large
            // for int is undefined.
            gw = int(cells.width());
            gh = int(cells.height());
        }
    }
    if (gw <= 0 || gh <= 0) {
        qWarning() << "image.cpp/QImageAPIDither.cpp createMosaicDPI: no dot grid for" << W << "x" << H
                   << "at" << dpi << "dpi";
        // Emptied so that the caller does not go on with the dots of an earlier call.
        data = DotData(DotRows(), DotPitch(0.0f, 0.0f));
        return image.copy();
    }
    // Smooth scaling blends the picture pixels of a cell into one grey level, so one grid pixel
    // stands for one dot.
    QImage grid = image.scaled(gw, gh, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_Grayscale8);
    if (grid.isNull()) {
        qWarning() << "image.cpp/QImageAPIDither.cpp createMosaicDPI: grid of" << gw << "x" << gh
                   << "could not be made";
        data = DotData(DotRows(), DotPitch(0.0f, 0.0f));
        return image.copy();
    }
    QElapsedTimer timer;
    timer.start();
    qDebug().noquote() << "image.cpp/QImageAPIDither.cpp start1:";
    switch (mode) {
    case 1: atkinsonDithering(grid, threshold); break;
    case 3: floydSteinbergDithering(grid, threshold); break;
    case 4: stuckiDithering(grid, threshold); break;
    case 5: jarvisDithering(grid, threshold); break;
    default: break;
    }
    logMs("start1:", timer.restart());
    const DotRows rows = imageToFloatData(grid);
    logMs("start2:", timer.restart());
    // The pitch is taken from the full size, not from the cell edge: 1003 pixels on 200 cells give
    // 5.015, so the dots spread over the whole width.
    data = mapToOriginalSize(rows, W, H, grid.width(), grid.height());
    logMs("start3:", timer.elapsed());
    return image.copy();
} catch (const std::exception &e) {
    imageapi::logFailure("createMosaicDPI", e);
    // An exception may come at any stage, so data is reset here as well.
    data = DotData(DotRows(), DotPitch(0.0f, 0.0f));
    return image.copy();
}

QImage QImageAPI::createMosaic(const QImage &image, int blockCount, int method, bool blankCanvas)
{
    // Method 0 means no mosaic: a copy of the picture, or with blankCanvas a white canvas of its
    // size.
    if (method == 0 && !blankCanvas)
        return image.copy();
    if (image.isNull())
        return QImage();
    const int W = image.width(), H = image.height();
    const int b = qMax(1, qMin(blockCount, qMin(W, H)));
    // Block edge in pixels. For 1000 × 600 and 7 blocks, 600 / 7 rounds to 86, which gives 11 × 6
    // blocks. It cannot exceed the shorter side, so sw and sh are at least 1.
    const int c = qMax(1, int(std::lround(double(qMin(W, H)) / b)));
    const int sw = W / c, sh = H / c;
    QImage canvas(W, H, QImage::Format_Grayscale8);
    if (canvas.isNull())
        return QImage();
    // White remains where no block reaches. In the 1000-pixel example the last block ends at
    // column 946, so columns 947 to 999 keep it.
    canvas.fill(255);
    QElapsedTimer timer;
    timer.start();
    logMs("start1:", 0);
    QImage small = image.scaled(sw, sh, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_Grayscale8);
    logMs("start1:", timer.restart());
    logMs("start2:", 0);
    if (method == 0)
        return canvas;
    // Any other method leaves the scaled greys alone, and the blocks are painted in those tones.
    switch (method) {
    case 1: applyJJNDithering(small); break;
    case 2: floydSteinbergDithering(small, 128); break;
    case 3: stuckiDithering(small, 128); break;
    case 5: orderedDithering(small); break;
    default: break;
    }
    small = small.convertToFormat(QImage::Format_Grayscale8);
    logMs("start2:", timer.restart());
    logMs("start3:", 0);
    // Each block is c + 1 pixels wide and high (a one-pixel outline around c × c); the next block
    // paints over the overlap.
    for (int j = 0; j < small.height(); ++j)
        for (int i = 0; i < small.width(); ++i) {
            const uchar v = small.constScanLine(j)[i];
            // With c = 5 the first block covers rows 0 to 5 and the second 5 to 10, so row 5 ends
            // up with the second block's level. The y < H test trims the outline at the edge.
            for (int y = j * c; y <= j * c + c && y < H; ++y) {
                uchar *row = canvas.scanLine(y);
                for (int x = i * c; x <= i * c + c && x < W; ++x)
                    row[x] = v;
            }
        }
    logMs("start3:", timer.elapsed());
    return canvas;
}

// Whole part of the base-2 logarithm: 20 is halved to 10, 5, 2, 1 and gives 4. Both 0 and 1 give
// 0.
unsigned char _twos_power(unsigned short n)
{
    unsigned char p = 0;
    while (n >= 2) {
        n >>= 1;
        ++p;
    }
    return p;
}

void quantize(unsigned char bits, unsigned char &red, unsigned char &green, unsigned char &blue)
{
    // Other bit counts leave the channels untouched; 0 would also divide by zero below.
    if (bits < 1 || bits > 8)
        return;
    // For 3 bits the step is 255 / 7 = 36 and the shift 5, so 200 becomes 6 × 36 = 216. The
    // division is whole, so the top level is 252 there, not 255.
    const int step = 255 / ((1 << bits) - 1);
    const int shift = 8 - bits;
    red = uchar((red >> shift) * step);
    green = uchar((green >> shift) * step);
    blue = uchar((blue >> shift) * step);
}

short _clamp(short value, unsigned char low, unsigned char high)
{
    // The upper bound is applied last and wins if low is greater than high.
    return std::min<short>(std::max<short>(value, low), high);
}

// Returns the mean grey of one square cell and reports its place through cell, which is left
// untouched when the arguments are rejected.
int index(int cellColumn, int cellRow, int imageWidth, QImage image, int cellSize, QRect &cell)
{
    if (image.isNull() || cellSize < 1 || imageWidth < 1)
        return 0;
    // Offset of the cell's first pixel counted along the rows, in 64 bits against overflow. For
    // column 3, row 2, width 100 and cell size 10 it is 2030, so left is 30 and top 20.
    const qint64 t = (qint64(cellColumn) + qint64(cellRow) * imageWidth) * cellSize;
    const int left = int(t % imageWidth);
    const int top = int(t / imageWidth);
    cell = QRect(QPoint(left, top), QPoint(left + cellSize - 1, top + cellSize - 1));
    qint64 sum = 0;
    for (int y = top; y < top + cellSize; ++y)
        for (int x = left; x < left + cellSize; ++x)
            if (image.valid(x, y))
                sum += qGray(image.pixel(x, y));
    // Pixels outside the picture add nothing, yet the divisor stays the full cell: a white 4 × 4
    // cell lying half outside gives 127.
    return int(sum / (qint64(cellSize) * cellSize));
}
