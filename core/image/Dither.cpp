/*
 * Reduces an 8-bit grey buffer to fewer levels in place, by error diffusion, a 2 × 2 pattern or a
 * fixed level, and converts single colours between formats. The buffer methods take its size from
 * m_width and m_height, so a buffer of another size needs updateDimensions first. patternDither
 * also needs one of the two build methods before it. The colour conversions are static and use no
 * object state.
 */
#include "Dither.h"

#include <cstring>

namespace {

// Byte 0 the divisor; then weights from column +1 of the current row, a value in -31..-1 starts
// the next row at that column offset, -32 or less ends the kernel.
const int8_t kKernels[9][16] = {
    {16, 7, -1, 3, 5, 1, -32},
    {48, 7, 5, -2, 3, 5, 7, 5, 3, -2, 1, 3, 5, 3, 1, -32},
    {42, 8, 4, -2, 2, 4, 8, 4, 2, -2, 1, 2, 4, 2, 1, -32},
    {32, 8, 4, -2, 2, 4, 8, 4, 2, -32},
    {32, 5, 3, -2, 2, 4, 5, 4, 2, -1, 2, 3, 2, -32},
    {16, 4, 3, -2, 1, 2, 3, 2, 1, -32},
    {4, 2, -1, 1, 1, -32},
    {8, 1, 1, -1, 1, 1, 1, -1, 0, 1, -32},
    {8, 1, 1, -1, 0, 1, 1, -32},
};

// One decoded kernel entry: w parts of the error, out of the kernel's divisor, go to the pixel dy
// rows down and dx columns across. dx may be negative, dy may not.
struct Weight
{
    int dy;
    int dx;
    int w;
};

inline int clamp255(int v)
{
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

} // namespace

Dither::Dither(uint16_t width, uint16_t height, bool invert)
    : m_width(width)
    , m_height(height)
    , m_invert(invert)
{
    std::memcpy(m_kernels, kKernels, sizeof m_kernels);
    // A zero first entry marks the pattern as not built; patternDither refuses until it is set.
    std::memset(m_pattern, 0, sizeof m_pattern);
    reRandomizeBuffer();
}

void Dither::updateDimensions(uint16_t width, uint16_t height)
{
    m_width = width;
    m_height = height;
}

void Dither::reRandomizeBuffer()
{
    for (uint8_t &b : m_randomBuffer)
        b = _Rnd(0);
}

uint8_t Dither::_Rnd(uint8_t)
{
    return 10;
}

int8_t Dither::_GPEDDither(uint8_t *buffer, uint8_t bits, uint8_t kernel)
{
    if (bits < 1 || bits > 7 || kernel > 8)
        return -1;
    if (m_height == 0 || m_width == 0)
        return 0;

    // Unpacks the kernel row into weights. Kernel 0 gives 7 at (+1, same row), then 3, 5 and 1 at
    // columns -1, 0 and +1 of the next row, so rightReach and rowsBelow are both 1.
    const int8_t *k = m_kernels[kernel];
    const int divisor = uint8_t(k[0]);
    Weight weights[15];
    int count = 0, rightReach = 0, rowsBelow = 0;
    int dy = 0, dx = 1;
    for (int i = 1; i < 16 && k[i] > -32; ++i) {
        if (k[i] < 0) {
            ++dy;
            dx = k[i];
            rowsBelow = dy;
            continue;
        }
        if (dy == 0)
            ++rightReach;
        weights[count++] = {dy, dx, k[i]};
        ++dx;
    }
    // A divisor that is a power of two is applied as a shift, which rounds down, while the
    // division rounds towards zero: -7 over 16 gives -1 by shift, but -7 over 48 gives 0.
    int shift = -1;
    for (int s = 0; s < 8; ++s)
        if (divisor == (1 << s))
            shift = s;

    // With 2 bits, step is 85 and drop is 6: a value of 100 becomes (100 >> 6) * 85 = 85 and
    // leaves an error of 15.
    const int step = 255 / ((1 << bits) - 1);
    const int drop = 8 - bits;
    const int w = m_width, h = m_height;
    for (int y = 0; y < h; ++y) {
        uint8_t *row = buffer + size_t(y) * w;
        const bool rowDiffuses = y + rowsBelow < h;
        for (int x = 0; x < w; ++x) {
            const int v = row[x];
            const int q = (v >> drop) * step;
            row[x] = store(q);
            // No kernel reaches further right in a lower row than in the current one, so this
            // test, with rowDiffuses, keeps the writes below from passing the right edge or the
            // buffer's end.
            if (!rowDiffuses || x == 0 || x + rightReach >= w)
                continue; // the whole error is dropped
            const int e = v - q;
            for (int i = 0; i < count; ++i) {
                const int tx = x + weights[i].dx;
                if (tx < 0)
                    continue; // no wrap onto the row above
                const int product = weights[i].w * e;
                const int delta = shift >= 0 ? (product >> shift) : product / divisor;
                uint8_t &t = buffer[size_t(tx) + size_t(w) * size_t(y + weights[i].dy)];
                t = uint8_t(clamp255(t + delta));
            }
        }
    }
    return 0;
}

// Each half is rounded down: 200 becomes 255 with an error of -55, so both neighbours get -28. A
// share that would cross an edge is dropped.
void Dither::fastEDDither(uint8_t *buffer)
{
    const int w = m_width, h = m_height;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t &p = buffer[size_t(y) * w + x];
            const int v = p;
            const int out = v >= 128 ? 255 : 0;
            p = store(out);
            const int half = (v - out) >> 1;
            if (x + 1 < w) {
                uint8_t &r = buffer[size_t(y) * w + x + 1];
                r = uint8_t(clamp255(r + half));
            }
            if (y + 1 < h) {
                uint8_t &d = buffer[size_t(y + 1) * w + x];
                d = uint8_t(clamp255(d + half));
            }
        }
}

void Dither::buildBayerPattern()
{
    const uint8_t p[4] = {63, 189, 252, 126};
    std::memcpy(m_pattern, p, 4);
}

void Dither::buildClusteredPattern()
{
    const uint8_t p[4] = {63, 126, 252, 189};
    std::memcpy(m_pattern, p, 4);
}

// Compares each pixel with the threshold at its place in a repeating 2 × 2 tile; a positive bias
// darkens the uninverted result. Grey 128 with bias 0 exceeds 63 and 126, so half the pixels turn
// white: diagonal ones with the Bayer pattern, side by side with the clustered one.
int8_t Dither::patternDither(uint8_t *buffer, int8_t bias)
{
    if (m_pattern[0] == 0)
        return -1;
    const int w = m_width, h = m_height;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t &p = buffer[size_t(y) * w + x];
            p = store(int(p) > int(m_pattern[(y & 1) * 2 + (x & 1)]) + bias ? 255 : 0);
        }
    return 0;
}

int8_t Dither::randomDither(uint8_t *buffer, bool refuse, int8_t bias)
{
    if (refuse)
        return -1;
    const size_t n = size_t(m_width) * m_height;
    const int level = int(bias) + _Rnd(0);
    for (size_t i = 0; i < n; ++i)
        buffer[i] = store(int(buffer[i]) >= level ? 255 : 0);
    return 0;
}

void Dither::thresholding(uint8_t *buffer, uint8_t threshold)
{
    const size_t n = size_t(m_width) * m_height;
    for (size_t i = 0; i < n; ++i)
        buffer[i] = store(buffer[i] >= threshold ? 255 : 0);
}

void Dither::colorGray256To888(uint8_t grey, uint8_t &red, uint8_t &green, uint8_t &blue)
{
    red = green = blue = grey;
}

uint8_t Dither::color888ToGray256(uint8_t red, uint8_t green, uint8_t blue)
{
    // 21846 / 65536 is just over a third, so this is the mean rounded down without a division. A
    // factor of 21845 would turn a sum of 3 into 0 instead of 1.
    return uint8_t(((unsigned(red) + green + blue) * 21846u) >> 16);
}

bool Dither::colorGray256ToBool(uint8_t grey)
{
    return grey >= 128;
}

void Dither::colorBoolTo888(bool bit, uint8_t &red, uint8_t &green, uint8_t &blue)
{
    red = green = blue = bit ? 255 : 0;
}

bool Dither::color888ToBool(uint8_t red, uint8_t green, uint8_t blue)
{
    // 384 is 3 × 128, so this agrees with colorGray256ToBool applied to the mean.
    return unsigned(red) + green + blue >= 384;
}

void Dither::color565To888(uint16_t rgb565, uint8_t &red, uint8_t &green, uint8_t &blue)
{
    const int r = (rgb565 >> 11) & 0x1F, g = (rgb565 >> 5) & 0x3F, b = rgb565 & 0x1F;
    // Multiplying alone would stop at 31 * 8 = 248, so the top value is mapped to 255 to keep full
    // white.
    red = r == 31 ? 255 : uint8_t(r * 8);
    green = g == 63 ? 255 : uint8_t(g * 4);
    blue = b == 31 ? 255 : uint8_t(b * 8);
}

uint16_t Dither::color888To565(uint8_t red, uint8_t green, uint8_t blue)
{
    return uint16_t(((red & 0xF8) << 8) | ((green & 0xFC) << 3) | (blue >> 3));
}

void Dither::color332To888(uint8_t rgb332, uint8_t &red, uint8_t &green, uint8_t &blue)
{
    const int r = (rgb332 >> 5) & 7, g = (rgb332 >> 2) & 7, b = rgb332 & 3;
    // 7 * 36 is only 252, hence the special case; blue needs none, as 3 * 85 is exactly 255.
    red = r == 7 ? 255 : uint8_t(r * 36);
    green = g == 7 ? 255 : uint8_t(g * 36);
    blue = uint8_t(b * 85);
}

uint8_t Dither::color888To332(uint8_t red, uint8_t green, uint8_t blue)
{
    // Keeps the top 3, 3 and 2 bits: 255, 128, 64 packs to 0xE0 | 0x10 | 0x01 = 0xF1.
    return uint8_t((red & 0xE0) | ((green >> 3) & 0x1C) | (blue >> 6));
}
