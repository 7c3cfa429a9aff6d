/*
 * Converts between QImage and cv::Mat and applies colour, tone, smoothing, sharpening and edge
 * filters. Simple filters go through perPixel or rowsInParallel, which give workers an RGB888 view
 * to read and separate output rows to write; others pass through OpenCV matrices in BGR order or
 * walk a copy pixel by pixel. The heavier ones build on the row kernels greyRow and sobelRow and
 * on Smoother, whose row pass must be complete before its column pass starts. Vector and scalar
 * branches must give equal results, since the processor and the row width decide which one handles
 * a pixel.
 */
#include "QImageAPI.h"

#include "ImageApiPrivate.h"

#include <QPainter>

#include <opencv2/core/hal/intrin.hpp>
#include <opencv2/imgproc.hpp>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <set>
#include <vector>

namespace {

// With a matching format the result shares its pixels with the caller's image, so filters only
// read from it and write elsewhere; rgb888Copy is the one for editing in place.
QImage asRgb888(const QImage &image)
{
    return image.format() == QImage::Format_RGB888 ? image : image.convertToFormat(QImage::Format_RGB888);
}

// A new RGB888 image of image's size whose rows row(src, y, out) makes from an RGB888 view of image,
// shared out over OpenCV's worker pool; null for a null image or when out of memory.
template<typename Row>
QImage rowsInParallel(const QImage &image, Row row)
{
    using namespace imageapi;
    if (image.isNull())
        return QImage();
    const QImage src = asRgb888(image);
    // Nothing clears this image first, so row has to write the full width of its line.
    QImage work = newImage(src.width(), src.height(), QImage::Format_RGB888);
    if (src.isNull() || work.isNull())
        return QImage();
    // Row addresses are taken once: scanLine() on the workers would race on the detach counter.
    uchar *const base = work.bits();
    const qsizetype stride = work.bytesPerLine();
    // The call returns only after the last row is done, which is what lets the lambda borrow src,
    // base and row by reference. Workers get disjoint row ranges, so no two of them write the same
    // bytes, but row itself must not change shared state.
    cv::parallel_for_(cv::Range(0, work.height()), [&](const cv::Range &rows) {
        for (int y = rows.start; y < rows.end; ++y)
            row(src, y, base + y * stride);
    });
    return work;
}

// Runs rule(pixel) over every pixel of an RGB888 copy.
template<typename Rule>
QImage perPixel(const QImage &image, const char *function, Rule rule)
{
    using namespace imageapi;
    return timed(function, [&] {
        // Each pixel is copied first and rule then edits the copy, so a channel that rule leaves
        // alone keeps its input value. One rule object serves several workers at once and
        // therefore may carry constants only.
        return rowsInParallel(image, [&rule](const QImage &src, int y, uchar *px) {
            const uchar *in = src.constScanLine(y);
            const int w = src.width();
            for (int x = 0; x < w; ++x, px += 3, in += 3) {
                px[0] = in[0];
                px[1] = in[1];
                px[2] = in[2];
                rule(px);
            }
        });
    });
}

// Entry i is the opaque grey (i, i, i), so an index byte shows as its own brightness.
QVector<QRgb> greyPalette()
{
    QVector<QRgb> table(256);
    for (int i = 0; i < 256; ++i)
        table[i] = qRgb(i, i, i);
    return table;
}

// In these formats a pixel is an index into a colour table. Callers either convert such an image
// to real colours before drawing or setting pixels, or change the table instead of the pixels.
bool isPaletteFormat(QImage::Format f)
{
    return f == QImage::Format_Indexed8 || f == QImage::Format_Mono || f == QImage::Format_MonoLSB;
}

// Weighted grey (299 R + 587 G + 114 B + 500) / 1000, exact, in 16-bit lanes: floor(s / 1000) is
// floor(floor(s / 8) / 125), and floor(m / 125) for m below 2^15 is the high half of m * 33555
// shifted right by 6.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("ssse3"))) void greyRowSsse3(const uchar *in, uchar *out, int n, int outChannels, int *done)
{
    // Byte shuffles that gather one channel of 16 pixels out of 48 bytes, and that spread 16
    // grey bytes over 48 as three equal channels.
    const auto mask = [](std::initializer_list<int> bytes) {
        // _mm_load_si128 needs an address that is a multiple of 16, hence the alignment.
        alignas(16) char m[16];
        int i = 0;
        for (const int b : bytes)
            m[i++] = char(b);
        return _mm_load_si128(reinterpret_cast<const __m128i *>(m));
    };
    __m128i pick[3][3];
    for (int c = 0; c < 3; ++c)
        for (int part = 0; part < 3; ++part) {
            alignas(16) char m[16];
            for (int k = 0; k < 16; ++k) {
                // Green (c = 1) of pixel 5 sits at byte 16 of the 48: out of range in part 0,
                // position 0 in part 1, and -16 in part 2. A selector with its high bit set makes
                // the shuffle put out zero, so or-ing the three shuffled parts leaves exactly one
                // real byte in each lane.
                const int byte = 3 * k + c - 16 * part; // the pixel k's channel c within this part
                m[k] = byte >= 0 && byte < 16 ? char(byte) : char(-128);
            }
            pick[c][part] = _mm_load_si128(reinterpret_cast<const __m128i *>(m));
        }
    // Sixteen pixels do not divide evenly over three 16-byte outputs: pixel 5 has one byte in the
    // first and two in the second, pixel 10 two in the second and one in the third.
    const __m128i spread0 = mask({0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5});
    const __m128i spread1 = mask({5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10});
    const __m128i spread2 = mask({10, 11, 11, 11, 12, 12, 12, 13, 13, 13, 14, 14, 14, 15, 15, 15});
    // On interleaved lanes madd gives r * 299 + g * 587 with one weight vector and b * 114 + 1 *
    // 500 with the other. Pairing blue with a constant 1 is how the rounding term gets in without
    // an extra addition.
    const __m128i wRG = _mm_setr_epi16(299, 587, 299, 587, 299, 587, 299, 587);
    const __m128i wB1 = _mm_setr_epi16(114, 500, 114, 500, 114, 500, 114, 500);
    // 33555 is too large for a signed short; the cast keeps its bits, and the unsigned
    // multiply-high reads them back as 33555.
    const __m128i one = _mm_set1_epi16(1), zero = _mm_setzero_si128(), magic = _mm_set1_epi16(short(33555));
    // White is the largest input: s = 255 * 1000 + 500 = 255500, and 255500 >> 3 = 31937 still
    // fits a signed 16-bit lane, so the pack never saturates. The high half of 31937 * 33555 is
    // 16352, and 16352 >> 6 = 255.
    const auto half = [&](__m128i r, __m128i g, __m128i b) {
        const __m128i s0 = _mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(r, g), wRG),
                                         _mm_madd_epi16(_mm_unpacklo_epi16(b, one), wB1));
        const __m128i s1 = _mm_add_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(r, g), wRG),
                                         _mm_madd_epi16(_mm_unpackhi_epi16(b, one), wB1));
        const __m128i m = _mm_packs_epi32(_mm_srli_epi32(s0, 3), _mm_srli_epi32(s1, 3));
        return _mm_srli_epi16(_mm_mulhi_epu16(m, magic), 6);
    };
    // A picture's worth of output is not read again soon: written past the cache, which spares
    // reading each line in first. Aligned rows only.
    const bool stream = (reinterpret_cast<quintptr>(out) & 15) == 0 && n >= 1024;
    int x = 0;
    // A round reads 48 bytes, so it runs only while 16 whole pixels remain. The 0 to 15 pixels
    // left over are not touched; done tells the caller where to go on.
    for (; x + 16 <= n; x += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + 3 * x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + 3 * x + 16));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + 3 * x + 32));
        __m128i ch[3];
        for (int k = 0; k < 3; ++k)
            ch[k] = _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(a, pick[k][0]), _mm_shuffle_epi8(b, pick[k][1])),
                                 _mm_shuffle_epi8(c, pick[k][2]));
        // Pixels 0 to 7 and 8 to 15 are widened separately, since the sums need more than 8 bits;
        // the pack below puts the halves back in order.
        const __m128i lo = half(_mm_unpacklo_epi8(ch[0], zero), _mm_unpacklo_epi8(ch[1], zero),
                                _mm_unpacklo_epi8(ch[2], zero));
        const __m128i hi = half(_mm_unpackhi_epi8(ch[0], zero), _mm_unpackhi_epi8(ch[1], zero),
                                _mm_unpackhi_epi8(ch[2], zero));
        const __m128i v = _mm_packus_epi16(lo, hi);
        if (outChannels == 3) {
            __m128i *o = reinterpret_cast<__m128i *>(out + 3 * x);
            // Every round moves the output on by 48 bytes, a multiple of 16, so an aligned start
            // keeps all the streamed stores aligned.
            if (stream) {
                _mm_stream_si128(o, _mm_shuffle_epi8(v, spread0));
                _mm_stream_si128(o + 1, _mm_shuffle_epi8(v, spread1));
                _mm_stream_si128(o + 2, _mm_shuffle_epi8(v, spread2));
            } else {
                _mm_storeu_si128(o, _mm_shuffle_epi8(v, spread0));
                _mm_storeu_si128(o + 1, _mm_shuffle_epi8(v, spread1));
                _mm_storeu_si128(o + 2, _mm_shuffle_epi8(v, spread2));
            }
        } else {
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + x), v);
        }
    }
    if (stream)
        _mm_sfence(); // streamed stores are seen by other threads only after a fence
    *done = x;
}

// Whether the processor has SSSE3, asked once.
bool hasSsse3()
{
    // A function-local static is initialised once even when several workers arrive here together.
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("ssse3");
    }();
    return has;
}
#endif

// The weighted grey of n RGB888 pixels, written to every byte of each output pixel (3 channels)
// or once per pixel (1 channel).
void greyRow(const uchar *in, uchar *out, int n, int outChannels)
{
    // x counts the pixels already done. Each stage continues where the one before stopped: a row
    // of 20 pixels gets 16 from a vector stage and 4 from the scalar loop.
    int x = 0;
#if defined(__x86_64__) && defined(__GNUC__)
    if (hasSsse3())
        greyRowSsse3(in, out, n, outChannels, &x);
#endif
#if CV_SIMD128
    // The same arithmetic as greyRowSsse3 in OpenCV's portable vectors. If that stage has run,
    // fewer than 16 pixels remain and this loop does nothing.
    const cv::v_int16x8 wRG(299, 587, 299, 587, 299, 587, 299, 587);
    const cv::v_int16x8 wB1(114, 500, 114, 500, 114, 500, 114, 500);
    const cv::v_uint16x8 one = cv::v_setall_u16(1);
    const cv::v_uint16x8 magic = cv::v_setall_u16(33555);
    const auto half = [&](const cv::v_uint16x8 &r, const cv::v_uint16x8 &g, const cv::v_uint16x8 &b) {
        cv::v_uint16x8 rg0, rg1, b10, b11;
        cv::v_zip(r, g, rg0, rg1);
        cv::v_zip(b, one, b10, b11);
        const cv::v_int32x4 s0 = cv::v_dotprod(cv::v_reinterpret_as_s16(rg0), wRG)
                                 + cv::v_dotprod(cv::v_reinterpret_as_s16(b10), wB1);
        const cv::v_int32x4 s1 = cv::v_dotprod(cv::v_reinterpret_as_s16(rg1), wRG)
                                 + cv::v_dotprod(cv::v_reinterpret_as_s16(b11), wB1);
        const cv::v_uint16x8 m = cv::v_reinterpret_as_u16(cv::v_pack(s0 >> 3, s1 >> 3));
        return cv::v_mul_hi(m, magic) >> 6;
    };
    for (; x + 16 <= n; x += 16) {
        cv::v_uint8x16 r, g, b;
        cv::v_load_deinterleave(in + 3 * x, r, g, b);
        cv::v_uint16x8 r0, r1, g0, g1, b0, b1;
        cv::v_expand(r, r0, r1);
        cv::v_expand(g, g0, g1);
        cv::v_expand(b, b0, b1);
        const cv::v_uint8x16 v = cv::v_pack(half(r0, g0, b0), half(r1, g1, b1));
        if (outChannels == 3)
            cv::v_store_interleave(out + 3 * x, v, v, v);
        else
            cv::v_store(out + x, v);
    }
#endif
    for (; x < n; ++x) {
        const uchar *p = in + 3 * x;
        // Adding 500 before the division rounds to nearest: pure green gives (587 * 255 + 500) /
        // 1000 = 150185 / 1000, stored as 150. The vector stages must match this formula exactly,
        // or the last pixels of a row would differ in shade from the rest.
        const uchar v = uchar((299u * p[0] + 587u * p[1] + 114u * p[2] + 500u) / 1000u);
        if (outChannels == 3)
            out[3 * x] = out[3 * x + 1] = out[3 * x + 2] = v;
        else
            out[x] = v;
    }
}

// Sobel magnitudes |Gx| + |Gy| of one row of 3 x 3 windows, each with its top-left tap at (x, y),
// into m[0 .. w - 1]. r0, r1 and r2 are rows y, y + 1 and y + 2 of the grey plane (null beyond the
// last row); taps beyond the last column or row count as 0. The largest magnitude, and the largest
// partial sum after the window's right and middle columns, raise *largest.
void sobelRow(const uchar *r0, const uchar *r1, const uchar *r2, int w, quint16 *m, int *largest)
{
    int top = *largest;
    int x = 0;
    if (r1 && r2) {
#if CV_SIMD128
        cv::v_uint16x8 vtop = cv::v_setzero_u16();
        // Bytes are widened to signed 16-bit lanes because gy can go negative; no sum here exceeds
        // 2040, so nothing overflows.
        const auto at = [](const uchar *row, int i) { return cv::v_reinterpret_as_s16(cv::v_load_expand(row + i)); };
        // The taps at x + 2 load eight bytes, up to x + 9, so x + 10 may not exceed w. Windows
        // nearer the end of the row are left to the loops below.
        for (; x + 10 <= w; x += 8) {
            const cv::v_int16x8 a0 = at(r0, x), a1 = at(r0, x + 1), a2 = at(r0, x + 2);
            const cv::v_int16x8 b0 = at(r1, x), b2 = at(r1, x + 2);
            const cv::v_int16x8 c0 = at(r2, x), c1 = at(r2, x + 1), c2 = at(r2, x + 2);
            // The window is summed column by column, right, then middle, then left, so that the
            // partial sums can be recorded on the way. The middle column has no weight in gx,
            // which is why only gy changes in that step.
            cv::v_int16x8 gx = a2 + b2 + b2 + c2;
            cv::v_int16x8 gy = a2 - c2;
            // At this point gx is a sum of plain pixel values and cannot be negative, so reading
            // it as unsigned replaces an absolute value.
            const cv::v_uint16x8 right = cv::v_reinterpret_as_u16(gx) + cv::v_abs(gy);
            gy = gy + a1 + a1 - c1 - c1;
            const cv::v_uint16x8 middle = cv::v_reinterpret_as_u16(gx) + cv::v_abs(gy);
            gx = gx - a0 - b0 - b0 - c0;
            gy = gy + a0 - c0;
            const cv::v_uint16x8 mag = cv::v_abs(gx) + cv::v_abs(gy);
            cv::v_store(m + x, mag);
            vtop = cv::v_max(vtop, cv::v_max(mag, cv::v_max(right, middle)));
        }
        top = std::max(top, int(cv::v_reduce_max(vtop)));
#endif
        for (; x + 2 < w; ++x) {
            int gx = r0[x + 2] + 2 * r1[x + 2] + r2[x + 2];
            int gy = r0[x + 2] - r2[x + 2];
            const int right = gx + std::abs(gy);
            gy += 2 * r0[x + 1] - 2 * r2[x + 1];
            const int middle = gx + std::abs(gy);
            // On a flat area of value 50, gx has reached 200 by now and drops to 0 here. The
            // stored magnitude is 0, yet right and middle still raise top to 200, so the reported
            // largest can be well above every value in m.
            gx -= r0[x] + 2 * r1[x] + r2[x];
            gy += r0[x] - r2[x];
            const int mag = std::abs(gx) + std::abs(gy);
            m[x] = quint16(mag);
            top = std::max({top, mag, right, middle});
        }
    }
    // Bounds-checked tap for the last two columns and for rows without two rows below them.
    // Because a missing tap counts as 0, a flat plane of 50 gives a magnitude of 200 in its last
    // column: gx = -(50 + 100 + 50) and gy = 50 - 50.
    const auto p = [w](const uchar *row, int i) -> int { return row && i < w ? row[i] : 0; };
    for (; x < w; ++x) {
        int gx = p(r0, x + 2) + 2 * p(r1, x + 2) + p(r2, x + 2);
        int gy = p(r0, x + 2) - p(r2, x + 2);
        const int right = std::abs(gx) + std::abs(gy);
        gy += 2 * p(r0, x + 1) - 2 * p(r2, x + 1);
        const int middle = std::abs(gx) + std::abs(gy);
        gx -= p(r0, x) + 2 * p(r1, x) + p(r2, x);
        gy += p(r0, x) - p(r2, x);
        const int mag = std::abs(gx) + std::abs(gy);
        // Each gradient is at most 4 * 255 = 1020 in size, so the sum stays within 2040 and fits
        // quint16.
        m[x] = quint16(mag);
        top = std::max({top, mag, right, middle});
    }
    *largest = top;
}

// The edge-preserving smoother's two passes over one channel. Each recursion is a chain of
// dependent steps; independent chains run side by side (rows in lockstep, a band of columns)
// so that they overlap, in AVX2 vectors where the processor has them. Every step is the same
// sequence of IEEE operations in both forms, so both give the same bits.
struct Smoother
{
    static constexpr int kLanes = 16; // rows of a row-pass group
    static constexpr int kBand = 16;  // columns of a column-pass band
    static constexpr int kAhead = 12; // rows of a band asked for ahead of use

    // W gives the share of the previous value for each whole level of difference, G the product mu
    // * level. Both tables, mu and divisor must come from the same lambda and be filled in before
    // a pass runs; the passes only read them.
    double W[256], G[256];
    double mu = 0, divisor = 1;
    int w = 0, h = 0;
    // Pixels of the RGB888 image being smoothed: the row pass reads them, the column pass
    // overwrites them.
    uchar *base = nullptr;
    qsizetype stride = 0;
    // Borrowed buffer of w * h doubles that carries one channel from the row pass to the column
    // pass and is then reused for the next channel. Its owner must outlive both passes.
    double *rows = nullptr;

    static bool hasAvx2()
    {
#if defined(__x86_64__) && defined(__GNUC__)
        static const bool has = [] {
            __builtin_cpu_init();
            return __builtin_cpu_supports("avx2");
        }();
        return has;
#else
        return false;
#endif
    }

    // The difference is cut to a whole level, so 3.9 uses entry 3, and the cap at 255 keeps the
    // index inside the table.
    double weight(double d) const
    {
        const int i = int(std::fabs(d));
        return W[i > 255 ? 255 : i];
    }

    // Blends the running value with the new sample according to how alike they are. With lambda
    // 0.1 and sigma 10, equal values give the history a weight of 0.9, while a jump of 50 levels
    // gives it about 0.000003, so x is taken almost unchanged and the edge survives.
    double step(double x, double prev) const
    {
        const double wt = weight(x - prev);
        return wt * prev + (1.0 - wt) * x;
    }

    // Rows y0 .. y0 + kLanes - 1 (those that exist) of channel c: forward, backward, combined
    // into rows. fwd holds w * kLanes values.
    void rowGroup(int y0, int c, double *fwd, bool avx2) const
    {
        // The last group may be short: with h = 20 the second group has 4 rows. It then takes the
        // scalar path, since the vector form works on exactly kLanes rows.
        const int lanes = qMin(kLanes, h - y0);
#if defined(__x86_64__) && defined(__GNUC__)
        if (avx2 && lanes == kLanes) {
            rowGroupAvx2(y0, c, fwd);
            return;
        }
#else
        Q_UNUSED(avx2)
#endif
        for (int k = 0; k < lanes; ++k) {
            const uchar *src = base + qsizetype(y0 + k) * stride + c;
            double p = src[0];
            fwd[k] = p;
            // The sixteen rows' values for one column lie next to each other in fwd, at j * kLanes
            // + k. This is the layout that the vector form loads and stores four at a time.
            for (int j = 1; j < w; ++j)
                fwd[size_t(j) * kLanes + k] = p = step(src[3 * j], p);
            // Results go to rows and not back to the image, so the backward run still reads the
            // input bytes and the column pass starts from unrounded values.
            double *out = rows + size_t(y0 + k) * w;
            double r = src[3 * (w - 1)];
            for (int j = w - 1; j >= 0; --j) {
                const uchar v = src[3 * j];
                if (j < w - 1)
                    r = step(v, r);
                // Both runs contain the pixel itself, and G takes the surplus share off again. In
                // a flat row of 90 with lambda 0.5 the divisor is 1.5 and G[90] is 30, so (90 +
                // 90) / 1.5 - 30 = 90.
                out[j] = (fwd[size_t(j) * kLanes + k] + r) / divisor - G[v];
            }
        }
    }

    // Columns j0 .. j0 + kBand - 1 (those that exist) of channel c: forward down and backward up
    // the exact row-pass values, combined and written to the image. fwd holds h * kBand values.
    void columnBand(int j0, int c, double *fwd, bool avx2) const
    {
    using namespace imageapi;
        // The band at the right border may be narrower than kBand; fwd still uses kBand values per
        // row, so the indexing does not change.
        const int n = qMin(kBand, w - j0);
#if defined(__x86_64__) && defined(__GNUC__)
        if (avx2 && n == kBand) {
            columnBandAvx2(j0, c, fwd);
            return;
        }
#else
        Q_UNUSED(avx2)
#endif
        std::copy_n(rows + j0, n, fwd);
        // All columns of the band advance one row together, which reads memory along the rows
        // instead of jumping a whole row for every value.
        for (int y = 1; y < h; ++y) {
            const double *x = rows + size_t(y) * w + j0;
            const double *prev = fwd + size_t(y - 1) * kBand;
            double *cur = fwd + size_t(y) * kBand;
            for (int j = 0; j < n; ++j)
                cur[j] = step(x[j], prev[j]);
        }
        // State of the backward run, one value per column, carried from the row below to the row
        // above.
        double back[kBand];
        for (int y = h - 1; y >= 0; --y) {
            const double *x = rows + size_t(y) * w + j0;
            const double *pf = fwd + size_t(y) * kBand;
            // This pass takes its input from rows and fwd alone, so overwriting channel c here
            // disturbs neither the neighbouring bands nor the two channels that share these
            // pixels.
            uchar *dst = base + y * stride + c + 3 * j0;
            for (int j = 0; j < n; ++j) {
                back[j] = y == h - 1 ? x[j] : step(x[j], back[j]);
                // mu * x[j] is computed here rather than looked up in G, because the row pass
                // leaves fractional values and G has whole levels only.
                const double v = (pf[j] + back[j]) / divisor - mu * x[j];
                // The conversion cuts the fraction off before the clamp: 254.9 becomes 254, and
                // -0.4 becomes 0.
                dst[3 * j] = uchar(clampByte(int(v)));
            }
        }
    }

#if defined(__x86_64__) && defined(__GNUC__)
    // No fused multiply-add in these: each product and sum is rounded as in the scalar steps.
    // Table entries at 32-bit indices (the masked form: the plain one trips a false warning).
    __attribute__((target("avx2"))) static __m256d lookup(const double *table, __m128i index)
    {
        // The all-ones mask loads every lane, and the scale of 8 is the size of a double.
        return _mm256_mask_i32gather_pd(_mm256_setzero_pd(), table, index,
                                        _mm256_castsi256_pd(_mm256_set1_epi64x(-1)), 8);
    }

    __attribute__((target("avx2"))) __m256d stepAvx2(__m256d x, __m256d prev) const
    {
        // Clearing the sign bit is the vector form of std::fabs.
        const __m256d magnitude = _mm256_andnot_pd(_mm256_set1_pd(-0.0), _mm256_sub_pd(x, prev));
        // Truncated toward zero; anything beyond 255 (the invalid-conversion value too, read
        // unsigned) takes the last entry.
        const __m128i index = _mm_min_epu32(_mm256_cvttpd_epi32(magnitude), _mm_set1_epi32(255));
        const __m256d wt = lookup(W, index);
        return _mm256_add_pd(_mm256_mul_pd(wt, prev), _mm256_mul_pd(_mm256_sub_pd(_mm256_set1_pd(1.0), wt), x));
    }

    __attribute__((target("avx2"))) void rowGroupAvx2(int y0, int c, double *fwd) const
    {
        constexpr int kVectors = kLanes / 4;
        const uchar *src[kLanes];
        for (int k = 0; k < kLanes; ++k)
            src[k] = base + qsizetype(y0 + k) * stride + c;
        const auto bytesAt = [&src](int v, int j) {
            // Vector v covers rows 4v to 4v + 3 of the group. Its four samples lie in different
            // rows, so they are collected one at a time.
            return _mm_setr_epi32(src[4 * v][3 * j], src[4 * v + 1][3 * j], src[4 * v + 2][3 * j], src[4 * v + 3][3 * j]);
        };
        __m256d p[kVectors];
        for (int v = 0; v < kVectors; ++v) {
            p[v] = _mm256_cvtepi32_pd(bytesAt(v, 0));
            _mm256_storeu_pd(fwd + 4 * v, p[v]);
        }
        for (int j = 1; j < w; ++j)
            for (int v = 0; v < kVectors; ++v) {
                p[v] = stepAvx2(_mm256_cvtepi32_pd(bytesAt(v, j)), p[v]);
                _mm256_storeu_pd(fwd + size_t(j) * kLanes + 4 * v, p[v]);
            }
        const __m256d divisors = _mm256_set1_pd(divisor);
        __m256d r[kVectors];
        for (int j = w - 1; j >= 0; --j)
            for (int v = 0; v < kVectors; ++v) {
                const __m128i bytes = bytesAt(v, j);
                const __m256d x = _mm256_cvtepi32_pd(bytes);
                r[v] = j == w - 1 ? x : stepAvx2(x, r[v]);
                const __m256d combined = _mm256_sub_pd(
                    _mm256_div_pd(_mm256_add_pd(_mm256_loadu_pd(fwd + size_t(j) * kLanes + 4 * v), r[v]), divisors),
                    lookup(G, bytes));
                // The four lanes belong to four different rows of the buffer, so one vector store
                // cannot place them.
                alignas(32) double lane[4];
                _mm256_store_pd(lane, combined);
                for (int k = 0; k < 4; ++k)
                    rows[size_t(y0 + 4 * v + k) * w + j] = lane[k];
            }
    }

    __attribute__((target("avx2"))) void columnBandAvx2(int j0, int c, double *fwd) const
    {
        constexpr int kVectors = kBand / 4;
        // The hardware does not foresee steps of a whole row: the band kAhead rows on is asked for.
        const auto prefetch = [](const double *at) {
            // Eight doubles fill a 64-byte cache line, so two requests cover the sixteen columns
            // of a band.
            for (int k = 0; k < kBand; k += 8)
                _mm_prefetch(reinterpret_cast<const char *>(at + k), _MM_HINT_T0);
        };
        __m256d p[kVectors];
        for (int v = 0; v < kVectors; ++v) {
            p[v] = _mm256_loadu_pd(rows + j0 + 4 * v);
            _mm256_storeu_pd(fwd + 4 * v, p[v]);
        }
        for (int y = 1; y < h; ++y) {
            const double *x = rows + size_t(y) * w + j0;
            // Near the last rows there is nothing kAhead further on; the check keeps the address
            // inside the buffer, as its counterpart does on the way up.
            if (y + kAhead < h)
                prefetch(x + size_t(kAhead) * w);
            for (int v = 0; v < kVectors; ++v) {
                p[v] = stepAvx2(_mm256_loadu_pd(x + 4 * v), p[v]);
                _mm256_storeu_pd(fwd + size_t(y) * kBand + 4 * v, p[v]);
            }
        }
        const __m256d divisors = _mm256_set1_pd(divisor), mus = _mm256_set1_pd(mu);
        const __m128i zero = _mm_setzero_si128(), top = _mm_set1_epi32(255);
        __m256d r[kVectors];
        for (int y = h - 1; y >= 0; --y) {
            const double *x = rows + size_t(y) * w + j0;
            if (y >= kAhead)
                prefetch(x - size_t(kAhead) * w);
            uchar *dst = base + y * stride + c + 3 * j0;
            for (int v = 0; v < kVectors; ++v) {
                const __m256d xv = _mm256_loadu_pd(x + 4 * v);
                r[v] = y == h - 1 ? xv : stepAvx2(xv, r[v]);
                const __m256d value = _mm256_sub_pd(
                    _mm256_div_pd(_mm256_add_pd(_mm256_loadu_pd(fwd + size_t(y) * kBand + 4 * v), r[v]), divisors),
                    _mm256_mul_pd(mus, xv));
                // Truncation comes first and the limits 0 and 255 second, the same order as int()
                // and clampByte in the scalar form, so both store the same byte.
                const __m128i level = _mm_min_epi32(_mm_max_epi32(_mm256_cvttpd_epi32(value), zero), top);
                alignas(16) int out[4];
                _mm_store_si128(reinterpret_cast<__m128i *>(out), level);
                for (int k = 0; k < 4; ++k)
                    dst[3 * (4 * v + k)] = uchar(out[k]);
            }
        }
    }
#endif
};

// The RGB888 form of an image: the image itself when it has that format.
} // namespace

namespace imageapi {

cv::Mat greyForTracing(const cv::Mat &mat)
{
    cv::Mat grey;
    switch (mat.channels()) {
    case 4: {
        cv::Mat white(mat.size(), mat.type(), cv::Scalar(255, 255, 255, 0));
        std::vector<cv::Mat> planes;
        cv::split(mat, planes);
        // The alpha plane serves as a mask: a pixel with alpha 0 is skipped and stays white, while
        // any other alpha, even 1, copies the pixel in full. Partly transparent pixels therefore
        // count with their stored colour and are not blended with white.
        mat.copyTo(white, planes[3]);
        cv::cvtColor(white, grey, cv::COLOR_BGRA2GRAY);
        break;
    }
    case 3:
        cv::cvtColor(mat, grey, cv::COLOR_BGR2GRAY);
        break;
    case 1:
        // A clone, so that later changes to the result cannot reach the caller's matrix.
        grey = mat.clone();
        break;
    default:
        break;
    }
    return grey;
}

} // namespace imageapi

cv::Mat QImageAPI::QImageToMat(const QImage &image)
try {
    if (image.isNull())
        return cv::Mat();
    const int w = image.width();
    const int h = image.height();
    switch (image.format()) {
    // The bytes are taken over as they are. For Indexed8 that means the indices; the colour table
    // is not consulted.
    case QImage::Format_Indexed8:
    case QImage::Format_Grayscale8: {
        cv::Mat mat(h, w, CV_8UC1);
        // Copied line by line, because QImage pads lines to 32-bit boundaries while a new matrix
        // has none: a line of 5 bytes takes 8 in the image.
        for (int y = 0; y < h; ++y)
            std::memcpy(mat.ptr(y), image.constScanLine(y), size_t(w));
        return mat;
    }
    // On a little-endian machine these pixels lie in memory as B, G, R, A, which is OpenCV's
    // four-channel order, so no reordering is needed and alpha is channel 3.
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: {
        cv::Mat mat(h, w, CV_8UC4);
        for (int y = 0; y < h; ++y)
            std::memcpy(mat.ptr(y), image.constScanLine(y), size_t(w) * 4);
        return mat;
    }
    case QImage::Format_RGB888: {
        // The view borrows the image's memory and is only read, which is what makes the const_cast
        // acceptable. cvtColor writes into a matrix of its own, so the result does not depend on
        // the image's lifetime.
        const cv::Mat view(h, w, CV_8UC3, const_cast<uchar *>(image.constBits()),
                           size_t(image.bytesPerLine()));
        cv::Mat mat;
        cv::cvtColor(view, mat, cv::COLOR_RGB2BGR);
        return mat;
    }
    default: {
        // Remaining formats take a detour through RGB888, which has its own case above, so the
        // recursion is one level deep. Transparency is lost on this route.
        const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
        if (rgb.isNull())
            return cv::Mat();
        return QImageToMat(rgb);
    }
    }
} catch (const std::exception &e) {
    imageapi::logFailure("QImageToMat", e);
    return cv::Mat();
}

QImage QImageAPI::Mat2QImage(const cv::Mat &mat)
try {
    // Only two-dimensional 8-bit matrices with 1, 3 or 4 channels have a counterpart below; other
    // types end in the default case with a null image.
    if (mat.empty() || mat.dims != 2)
        return QImage();
    const int w = mat.cols;
    const int h = mat.rows;
    QImage image;
    switch (mat.type()) {
    case CV_8UC4:
        image = QImage(w, h, QImage::Format_ARGB32);
        if (image.isNull())
            return QImage();
        for (int y = 0; y < h; ++y)
            std::memcpy(image.scanLine(y), mat.ptr(y), size_t(w) * 4);
        return image;
    case CV_8UC3: {
        image = QImage(w, h, QImage::Format_RGB888);
        if (image.isNull())
            return QImage();
        // The view already has the size and type that cvtColor wants, so OpenCV does not allocate
        // a new matrix and the converted pixels land directly in image.
        cv::Mat view(h, w, CV_8UC3, image.bits(), size_t(image.bytesPerLine()));
        cv::cvtColor(mat, view, cv::COLOR_BGR2RGB);
        return image;
    }
    case CV_8UC1:
        image = QImage(w, h, QImage::Format_Indexed8);
        if (image.isNull())
            return QImage();
        // An Indexed8 image shows nothing sensible without a table; the grey ramp makes each
        // matrix value its own brightness.
        image.setColorTable(greyPalette());
        for (int y = 0; y < h; ++y)
            std::memcpy(image.scanLine(y), mat.ptr(y), size_t(w));
        return image;
    default:
        return QImage();
    }
} catch (const std::exception &e) {
    imageapi::logFailure("Mat2QImage", e);
    return QImage();
}

QImage QImageAPI::AdjustBrightnessContrast(const QImage &image, double gain, int offset)
try {
    using namespace imageapi;
    const qint64 start = now();
    QImage result;
    const QImage::Format format = image.format();
    if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 || format == QImage::Format_ARGB32_Premultiplied) {
        // Four channels are worked on in place of the result: the same steps as below without
        // their two staging copies, a quarter of a gigabyte each for a large picture.
        result = QImage(image.width(), image.height(), QImage::Format_ARGB32);
        if (result.isNull())
            return result;
        const cv::Mat src(image.height(), image.width(), CV_8UC4, const_cast<uchar *>(image.constBits()),
                          size_t(image.bytesPerLine()));
        cv::Mat dst(result.height(), result.width(), CV_8UC4, result.bits(), size_t(result.bytesPerLine()));
        // Each channel becomes v * gain + offset, rounded and limited to 0..255: with gain 1.5 and
        // offset 10, 100 gives 160 and 200 gives 255. Because dst matches in size and type, the
        // result is written straight into the image's memory.
        src.convertTo(dst, CV_8UC4, gain, offset);
        // convertTo has scaled alpha along with the colours, so channel 3 is copied back from the
        // source afterwards. The order matters: done earlier, the copy would be overwritten.
        const int fromTo[] = {3, 3};
        cv::mixChannels(&src, 1, &dst, 1, fromTo, 1);
        logDone("AdjustBrightnessContrast", start);
        return result;
    }
    // A null image also comes this way: the matrix is empty, the result stays null, and the timing
    // line is still written.
    const cv::Mat src = QImageToMat(image);
    if (!src.empty()) {
        cv::Mat dst = cv::Mat::zeros(src.size(), src.type());
        src.convertTo(dst, src.type(), gain, offset);
        // Only colour is scaled and shifted: a four-channel picture keeps its own alpha.
        if (src.channels() == 4) {
            const int fromTo[] = {3, 3};
            cv::mixChannels(&src, 1, &dst, 1, fromTo, 1);
        }
        result = Mat2QImage(dst);
    }
    logDone("AdjustBrightnessContrast", start);
    return result;
} catch (const std::exception &e) {
    imageapi::logFailure("AdjustBrightnessContrast", e);
    return QImage();
}

QImage QImageAPI::InverseColorImage(const QImage &image)
try {
    const cv::Mat src = QImageToMat(image);
    if (src.empty()) {
        qWarning() << "image.cpp/QImageAPI.cpp InverseColorImage: QImageToMat failed";
        return QImage();
    }
    cv::Mat dst;
    if (src.channels() == 4) {
        std::vector<cv::Mat> planes;
        cv::split(src, planes);
        // Each colour value v becomes 255 - v, so 200 turns into 55. Plane 3 is left out, since
        // inverting alpha would make opaque pixels transparent.
        for (int i = 0; i < 3; ++i)
            cv::bitwise_not(planes[i], planes[i]);
        cv::merge(planes, dst);
    } else {
        cv::bitwise_not(src, dst);
    }
    return Mat2QImage(dst);
} catch (const std::exception &e) {
    imageapi::logFailure("InverseColorImage", e);
    return QImage();
}

// Adds amount to red and green and leaves blue alone, which shifts the picture towards yellow; a
// negative amount shifts it the other way. Sums are limited to 0..255.
QImage QImageAPI::warnImage(const QImage &image, int amount)
{
    return perPixel(image, "warnImage", [amount](uchar *p) {
        p[0] = uchar(qMin(255, qMax(0, p[0] + amount)));
        p[1] = uchar(qMin(255, qMax(0, p[1] + amount)));
    });
}

// Only blue is moved, again limited to 0..255, so an amount of 30 turns 240 into 255 and not into
// a wrapped 14.
QImage QImageAPI::coolImage(const QImage &image, int amount)
{
    return perPixel(image, "coolImage",
                    [amount](uchar *p) { p[2] = uchar(qMin(255, qMax(0, p[2] + amount))); });
}

QImage QImageAPI::GrayScaleImage(const QImage &image)
{
    return perPixel(image, "GrayScaleImage", [](uchar *p) {
        // A plain mean, rounded down: (10, 20, 32) gives 62 / 3 = 20. GreyScale weights the
        // channels instead, so the two differ on coloured pixels.
        const uchar v = uchar((p[0] + p[1] + p[2]) / 3);
        p[0] = p[1] = p[2] = v;
    });
}

QImage QImageAPI::GreyScale(const QImage &image)
{
    using namespace imageapi;
    return timed("GreyScale", [&] {
        return rowsInParallel(image, [](const QImage &src, int y, uchar *out) {
            greyRow(src.constScanLine(y), out, src.width(), 3);
        });
    });
}

QImage QImageAPI::lightContrastImage(const QImage &image, int contrast, int brightness)
{
    using namespace imageapi;
    // contrast is a percentage, and a fixed 150 is subtracted after scaling. Contrast 100 with
    // brightness 150 therefore leaves the picture unchanged, while contrast 100 with brightness 0
    // darkens it by 150 levels.
    const double k = contrast * 0.01;
    return perPixel(image, "lightContrastImage", [k, brightness](uchar *p) {
        for (int c = 0; c < 3; ++c)
            p[c] = uchar(clampByte(int(p[c] * k - 150 + brightness)));
    });
}

QImage QImageAPI::Brightness(int delta, const QImage &image)
{
    using namespace imageapi;
    return perPixel(image, "Brightness", [delta](uchar *p) {
        for (int c = 0; c < 3; ++c)
            p[c] = uchar(clampByte(p[c] + delta));
    });
}

QImage QImageAPI::oldImage(const QImage &image)
{
    using namespace imageapi;
    return perPixel(image, "oldImage", [](uchar *p) {
        // All three inputs are read before the first output is stored, because each output needs
        // all of them. The red and green weights add up to more than 1, so bright pixels reach the
        // limit: white becomes (255, 255, 238).
        const double r = p[0], g = p[1], b = p[2];
        const float nr = float(0.393 * r + 0.769 * g + 0.189 * b);
        const float ng = float(0.349 * r + 0.686 * g + 0.168 * b);
        const float nb = float(0.272 * r + 0.534 * g + 0.131 * b);
        p[0] = uchar(clampByte(int(nr)));
        p[1] = uchar(clampByte(int(ng)));
        p[2] = uchar(clampByte(int(nb)));
    });
}

QImage QImageAPI::changePointColor(const QImage &image, QColor from, QColor to)
{
    using namespace imageapi;
    return timed("changePointColor", [&] {
        QImage work = rgb888Copy(image);
        if (work.isNull())
            return QImage();
        // Rebuilt from its RGB value, which drops any transparency, as RGB888 has no place to
        // store it.
        const QColor target = QColor(to.rgb());
        for (int y = 0; y < work.height(); ++y)
            for (int x = 0; x < work.width(); ++x)
                if (QColor(work.pixel(x, y)) == from)
                    work.setPixelColor(x, y, target);
        return work;
    });
}

QImage QImageAPI::transparencyImg(int alpha, const QImage &image)
{
    using namespace imageapi;
    return timed("transparencyImg", [&] {
        if (image.isNull())
            return QImage();
        const QImage src = image.convertToFormat(QImage::Format_ARGB32);
        QImage result(image.size(), QImage::Format_ARGB32);
        if (src.isNull() || result.isNull())
            return QImage();
        // Only the low eight bits count, so 255 is opaque and 256 wraps round to 0, fully
        // transparent.
        const int a = alpha & 0xFF;
        for (int y = 0; y < result.height(); ++y) {
            const QRgb *in = reinterpret_cast<const QRgb *>(src.constScanLine(y));
            QRgb *out = reinterpret_cast<QRgb *>(result.scanLine(y));
            // The new alpha replaces the pixel's own, so parts that were transparent before take
            // the same alpha as the rest.
            for (int x = 0; x < result.width(); ++x)
                out[x] = qRgba(qRed(in[x]), qGreen(in[x]), qBlue(in[x]), a);
        }
        return result;
    });
}

QImage QImageAPI::Horizontal(const QImage &image)
{
    using namespace imageapi;
    return timed("Horizontal", [&] {
        if (image.isNull())
            return QImage();
        // Swaps left and right; the size and the order of the rows stay the same.
        QImage result = image.mirrored(true, false);
        return result;
    });
}

QImage QImageAPI::Vertical(const QImage &image)
{
    using namespace imageapi;
    return timed("Vertical", [&] {
        if (image.isNull())
            return QImage();
        QImage result = image.mirrored(false, true);
        return result;
    });
}

QImage QImageAPI::Metal(const QImage &image)
{
    using namespace imageapi;
    return timed("Metal", [&] {
        if (image.isNull())
            return QImage();
        // A painter cannot draw on palette formats: those are painted in 32-bit colour.
        QImage result = isPaletteFormat(image.format()) ? image.convertToFormat(QImage::Format_RGB32)
                                                        : image.copy();
        // The overlay is the picture darkened by 100 levels and then turned grey. Both calls are
        // complete operations that write their own timing lines before this one's.
        const QImage overlay = GreyScale(Brightness(-100, image));
        {
            // The inner scope ends the painter before result is returned, since an image must not
            // be handed on while a painter is still active on it.
            QPainter painter(&result);
            // At half opacity the output is the mean of picture and overlay: a grey of 200 has an
            // overlay of 100 and ends at about 150.
            painter.setOpacity(0.5);
            painter.drawImage(0, 0, overlay);
        }
        return result;
    });
}

QImage QImageAPI::StaurationImg(const QImage &image, int percent)
{
    using namespace imageapi;
    return timed("StaurationImg", [&] {
        if (image.isNull())
            return QImage();
        QImage result = isPaletteFormat(image.format()) ? image.convertToFormat(QImage::Format_RGB32)
                                                        : image.copy();
        // Maps the percentage to the fixed-point scale used below, where 128 stands for 1: 50
        // percent gives 64, and -100 percent gives -128.
        const float k = float(percent) / 100.0f * 128.0f;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb px = image.pixel(x, y);
                const int r = qRed(px), g = qGreen(px), b = qBlue(px);
                const int mn = RgbMin(r, g, b), mx = RgbMax(r, g, b);
                // Greys have no saturation to change. Leaving them out also keeps the division
                // below defined: with mn below mx, neither sum nor 510 - sum can be 0.
                if (mn == mx)
                    continue;
                const int sum = mn + mx;
                const int L = sum / 2;
                int a;
                if (k >= 0) {
                    const int S = ((mx - mn) * 128) / (L < 128 ? sum : 510 - sum);
                    // For (200, 100, 100) at 50 percent: L = 150, S = 12800 / 210 = 60, and 64 +
                    // 60 is below 128, so d = 128 - 64 = 64 and a = 16384 / 64 - 128 = 128. Each
                    // channel then moves away from L by its full distance, giving (250, 50, 50).
                    const int d = (k + S >= 128) ? S : int(128 - k);
                    if (d == 0)
                        continue; // no defined saturation step: the pixel is left as it is
                    a = 16384 / d - 128;
                } else {
                    // A negative setting pulls the channels towards L by a fixed share: -50
                    // percent turns (200, 100, 100) into (175, 125, 125), and -100 percent leaves
                    // L in every channel.
                    a = int(k);
                }
                const auto adjust = [L, a](int v) { return clampByte(v + (((v - L) * a) >> 7)); };
                result.setPixel(x, y, qRgb(adjust(r), adjust(g), adjust(b)));
            }
        }
        return result;
    });
}

QImage QImageAPI::ContrastImg(const QImage &image, double factor)
{
    using namespace imageapi;
    if (image.isNull())
        return QImage();
    const auto adjust = [factor](const QColor &c) {
        // Distances from the middle level 128 are stretched or shrunk: with factor 1.5, 200
        // becomes 236 and 108 becomes 98. Factor 1 changes nothing, and factor 0 gives 128
        // everywhere.
        const auto ch = [factor](int v) { return clampByte(int((v - 128) * factor + 128)); };
        return QColor(ch(c.red()), ch(c.green()), ch(c.blue()), 255);
    };
    QImage result = image.copy();
    if (isPaletteFormat(image.format())) {
        // Palette images are changed through their colour table while the pixel indices stay as
        // they are. The set makes sure that an entry is adjusted once, however many pixels use it,
        // and that unused entries keep their colour.
        std::set<int> used;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                used.insert(image.pixelIndex(x, y));
        QVector<QRgb> table = result.colorTable();
        // An index that has no entry in the table is passed over instead of being read beyond its
        // end.
        for (int i : used)
            if (i < table.size())
                table[i] = adjust(QColor::fromRgba(table[i])).rgba();
        result.setColorTable(table);
        return result;
    }
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            result.setPixelColor(x, y, adjust(image.pixelColor(x, y)));
    return result;
}

QImage QImageAPI::applyMosaic(const QImage &image, int blockSize)
{
    if (image.isNull())
        return QImage();
    // A size below 1 counts as 1, which also keeps the loops advancing; each block is then a
    // single pixel and the result is simply grey.
    const int n = qMax(1, blockSize);
    QImage result = image.convertToFormat(QImage::Format_Grayscale8);
    if (result.isNull())
        return QImage();
    const int w = image.width(), h = image.height();
    for (int by = 0; by < h; by += n) {
        for (int bx = 0; bx < w; bx += n) {
            qint64 sr = 0, sg = 0, sb = 0;
            for (int dy = 0; dy < n; ++dy) {
                // A block that reaches past the border repeats the last row and column, so it
                // always has n * n samples. With w = 5 and n = 4, the second block reads column 4
                // four times and its mean is that column's.
                const int y = qMin(by + dy, h - 1);
                for (int dx = 0; dx < n; ++dx) {
                    const QRgb px = image.pixel(qMin(bx + dx, w - 1), y);
                    sr += qRed(px);
                    sg += qGreen(px);
                    sb += qBlue(px);
                }
            }
            const qint64 area = qint64(n) * n;
            // The colour channels are averaged first and the mean colour is then reduced to one
            // grey level.
            const uchar grey = uchar(qGray(int(sr / area), int(sg / area), int(sb / area)));
            // Unlike the sampling above, writing stops at the border. The samples come from image
            // and not from result, so blocks already written do not influence later ones.
            for (int dy = 0; dy < n && by + dy < h; ++dy) {
                uchar *row = result.scanLine(by + dy);
                for (int dx = 0; dx < n && bx + dx < w; ++dx)
                    row[bx + dx] = grey;
            }
        }
    }
    return result;
}

QImage QImageAPI::QImageD_RunBEEPSHorizontalVertical(const QImage &image, double lambda, double sigma)
try {
    using namespace imageapi;
    const qint64 start = now();
    QImage work = rgb888Copy(image);
    if (work.isNull())
        return QImage();
    // The conditions are written as negated comparisons so that NaN, for which every comparison is
    // false, is refused as well.
    if (!(lambda > 0.0 && lambda < 1.0) || !(sigma > 0.0) || !std::isfinite(sigma)) {
        qWarning() << "image.cpp/QImageAPI.cpp QImageD_RunBEEPSHorizontalVertical: lambda" << lambda
                   << "sigma" << sigma << "out of range, image copied";
        return work;
    }
    Smoother sm;
    // Two runs that each contain the pixel count it too often; mu is the share to take off again
    // and divisor the scale that goes with it. For lambda 0.5 they are 1/3 and 1.5, and 2 / 1.5 -
    // 1/3 = 1 keeps flat areas at their level.
    sm.mu = lambda / (2.0 - lambda);
    for (int i = 0; i < 256; ++i) {
        // A larger sigma lets the weight fall more slowly with the difference, so stronger edges
        // are smoothed too; lambda sets the weight at difference 0.
        sm.W[i] = (1.0 - lambda) * std::exp(-double(i) * i / (2.0 * sigma * sigma));
        sm.G[i] = sm.mu * i;
    }
    sm.divisor = 2.0 - lambda;
    sm.w = work.width();
    sm.h = work.height();
    sm.base = work.bits();
    sm.stride = work.bytesPerLine();
    // Row pass result of one channel; every value is written by the row pass before it is read.
    // Huge pages matter here: the column pass steps from row to row, a page apart.
    const Scratch rowsBuffer = scratch(sizeof(double) * size_t(sm.w) * size_t(sm.h));
    // scratch reports failure by null; throwing here leads to the handler below, which logs it and
    // returns a null image.
    if (!rowsBuffer)
        throw std::bad_alloc();
    sm.rows = static_cast<double *>(rowsBuffer.get());
    const bool avx2 = Smoother::hasAvx2();
    for (int c = 0; c < 3; ++c) {
        // The group count is rounded up so that a partial last group is included: 20 rows make 2
        // groups.
        cv::parallel_for_(cv::Range(0, (sm.h + Smoother::kLanes - 1) / Smoother::kLanes), [&](const cv::Range &groups) {
            // Allocated once per range inside the worker, so parallel groups never share forward
            // values.
            std::vector<double> fwd(size_t(sm.w) * Smoother::kLanes);
            for (int group = groups.start; group < groups.end; ++group)
                sm.rowGroup(group * Smoother::kLanes, c, fwd.data(), avx2);
        });
        // A column needs values from every row, so this pass may start only when the row pass is
        // complete; the return of the first parallel_for_ ensures that.
        cv::parallel_for_(cv::Range(0, (sm.w + Smoother::kBand - 1) / Smoother::kBand), [&](const cv::Range &bands) {
            std::vector<double> fwd(size_t(sm.h) * Smoother::kBand);
            for (int band = bands.start; band < bands.end; ++band)
                sm.columnBand(band * Smoother::kBand, c, fwd.data(), avx2);
        });
    }
    logDone("QImageD_RunBEEPSHorizontalVertical", start, "磨皮结束:");
    return work;
} catch (const std::exception &e) {
    imageapi::logFailure("QImageD_RunBEEPSHorizontalVertical", e);
    return QImage();
}

QImage QImageAPI::LaplaceSharpen(const QImage &image)
{
    using namespace imageapi;
    return timed("LaplaceSharpen", [&] {
        return rowsInParallel(image, [](const QImage &src, int y, uchar *out) {
            const int w = src.width(), h = src.height();
            // Neighbours are read from src and never from out, since sharpened values would
            // otherwise feed into the next pixel.
            const uchar *mid = src.constScanLine(y);
            // The first row and the first column keep the input's pixels.
            std::memcpy(out, mid, y == 0 ? size_t(w) * 3 : 3);
            if (y == 0)
                return;
            const uchar *up = src.constScanLine(y - 1);
            const uchar *down = y + 1 < h ? src.constScanLine(y + 1) : nullptr;
            const int inner = w - 1; // columns 1 .. w - 2 have a right neighbour
            if (down) {
                // Indices three apart belong to the same channel of neighbouring pixels. The
                // weights 5 and four times -1 add up to 1, so a flat area of 100 stays 100, while
                // a pixel of 120 among 100s becomes 600 - 400 = 200.
                for (int i = 3; i < 3 * inner; ++i)
                    out[i] = uchar(clampByte(5 * mid[i] - mid[i - 3] - mid[i + 3] - up[i] - down[i]));
            } else {
                for (int i = 3; i < 3 * inner; ++i)
                    out[i] = uchar(clampByte(5 * mid[i] - mid[i - 3] - mid[i + 3] - up[i]));
            }
            if (w > 1) {
                // The last column has no right neighbour, and in the last row none below either;
                // such a term counts as 0. At the right border a flat 100 becomes 500 - 300 = 200.
                for (int i = 3 * inner; i < 3 * w; ++i)
                    out[i] = uchar(clampByte(5 * mid[i] - mid[i - 3] - up[i] - (down ? down[i] : 0)));
            }
        });
    });
}

QImage QImageAPI::SobelEdge(const QImage &image)
try {
    using namespace imageapi;
    const qint64 start = now();
    if (image.isNull())
        return QImage();
    // The grey of GreyScale, kept as one plane of bytes for the windows below.
    const qint64 greyStart = now();
    const QImage src = asRgb888(image);
    if (src.isNull())
        return QImage();
    const int w = src.width(), h = src.height();
    cv::Mat plane(h, w, CV_8UC1);
    cv::parallel_for_(cv::Range(0, h), [&](const cv::Range &range) {
        for (int y = range.start; y < range.end; ++y)
            greyRow(src.constScanLine(y), plane.ptr(y), w, 1);
    });
    // The grey step gets its own timing line, under the name of the filter whose formula it uses.
    logDone("GreyScale", greyStart);
    QImage result = newImage(w, h, QImage::Format_RGB888);
    if (result.isNull())
        return QImage();
    // A null pointer tells sobelRow that the plane has no such row; y itself must be a valid row.
    const auto rowsAt = [&plane, h](int y) {
        return std::array<const uchar *, 3>{plane.ptr(y), y + 1 < h ? plane.ptr(y + 1) : nullptr,
                                            y + 2 < h ? plane.ptr(y + 2) : nullptr};
    };
    // Two passes over the windows, the first for the largest magnitude only: computing them again
    // is cheaper than keeping a plane of them.
    std::atomic<int> largest{0};
    cv::parallel_for_(cv::Range(0, h), [&](const cv::Range &range) {
        std::vector<quint16> m(static_cast<size_t>(w));
        // Each worker collects its own maximum and publishes it once per range, so the shared
        // value is not touched for every row.
        int localLargest = 0;
        for (int y = range.start; y < range.end; ++y) {
            const auto r = rowsAt(y);
            sobelRow(r[0], r[1], r[2], w, m.data(), &localLargest);
        }
        // A failed exchange reloads seen with the current value, so the loop ends once this
        // worker's maximum is stored or another one at least as large is there.
        int seen = largest.load();
        while (localLargest > seen && !largest.compare_exchange_weak(seen, localLargest)) {
        }
    });
    const int top = largest.load();
    // Magnitudes are whole numbers up to top: one table entry each. An image without any edge
    // (all black) is white.
    std::vector<uchar> level(size_t(top) + 1, 255);
    // Strong edges become dark: with top = 400, a magnitude of 200 gives 255 - 127 = 128. The test
    // for top > 0 avoids dividing by zero and leaves the table white.
    for (int m = 0; top > 0 && m <= top; ++m)
        level[size_t(m)] = uchar(clampByte(255 - int(double(m) * 255.0 / top)));
    uchar *const base = result.bits();
    const qsizetype stride = result.bytesPerLine();
    cv::parallel_for_(cv::Range(0, h), [&](const cv::Range &range) {
        std::vector<quint16> m(static_cast<size_t>(w));
        // This pass meets the same windows as the first, so no magnitude exceeds top and every
        // lookup stays inside the table; the maximum is not needed again.
        int ignored = 0;
        for (int y = range.start; y < range.end; ++y) {
            const auto r = rowsAt(y);
            sobelRow(r[0], r[1], r[2], w, m.data(), &ignored);
            uchar *out = base + y * stride;
            for (int x = 0; x < w; ++x)
                out[3 * x] = out[3 * x + 1] = out[3 * x + 2] = level[m[size_t(x)]];
        }
    });
    logDone("SobelEdge", start);
    return result;
} catch (const std::exception &e) {
    imageapi::logFailure("SobelEdge", e);
    return QImage();
}

int QImageAPI::RgbMax(int a, int b, int c)
{
    return std::max({a, b, c});
}

int QImageAPI::RgbMin(int a, int b, int c)
{
    return std::min({a, b, c});
}

int QImageAPI::Bound(int low, int value, int high)
{
    // value is compared with high first, so within a proper range this is a plain clamp. If low is
    // greater than high, a value above high gives high and any other gives low.
    return value > high ? high : std::max(value, low);
}

void adjustBrightness(RGBL &pixel, int amount)
{
    // Hexcone HSV on the channel fractions; the new value is the current one (in percent) plus
    // the amount, kept within 1..100.
    const double r = pixel.r / 255.0, g = pixel.g / 255.0, b = pixel.b / 255.0;
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
    const double delta = mx - mn;
    double hue = 0.0;
    if (delta > 0.0) {
        // mx is a copy of one of the three fractions, so comparing for equality is exact. The
        // offsets 0, 2 and 4 place the hue in the third of the colour circle that belongs to the
        // largest channel.
        if (mx == r)
            hue = std::fmod((g - b) / delta, 6.0);
        else if (mx == g)
            hue = (b - r) / delta + 2.0;
        else
            hue = (r - g) / delta + 4.0;
        hue /= 6.0;
        // Reds that lean towards blue come out negative: -0.5 / 6 is about -0.083 and is moved to
        // 0.917, the same point on the circle.
        if (hue < 0.0)
            hue += 1.0;
    }
    // Black has no defined saturation; 0 makes it a grey that can be brightened.
    const double saturation = mx > 0.0 ? delta / mx : 0.0;
    int l = int(std::lround(mx * 100.0)) + amount;
    l = l <= 0 ? 1 : (l >= 100 ? 100 : l);
    pixel.l = uchar(l);
    const double v = l / 100.0;
    const double h6 = hue * 6.0;
    // The modulus folds a hue that rounds up to a full turn back to sector 0, so the sixth case
    // really is sector 5.
    const int sector = int(h6) % 6;
    const double f = h6 - std::floor(h6);
    // p, q and t are the lowest, the falling and the rising channel within a sector. With
    // saturation 0 all three equal v, so greys stay grey.
    const double p = v * (1.0 - saturation);
    const double q = v * (1.0 - saturation * f);
    const double t = v * (1.0 - saturation * (1.0 - f));
    double nr, ng, nb;
    switch (sector) {
    case 0: nr = v; ng = t; nb = p; break;
    case 1: nr = q; ng = v; nb = p; break;
    case 2: nr = p; ng = v; nb = t; break;
    case 3: nr = p; ng = q; nb = v; break;
    case 4: nr = t; ng = p; nb = v; break;
    default: nr = v; ng = p; nb = q; break;
    }
    // Fractions are cut off: pure red with amount -50 has v = 0.5 and gives 127 for red and 0 for
    // the others.
    pixel.r = uchar(int(255.0 * nr));
    pixel.g = uchar(int(255.0 * ng));
    pixel.b = uchar(int(255.0 * nb));
}
