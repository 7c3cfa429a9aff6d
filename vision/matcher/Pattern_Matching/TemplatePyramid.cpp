/*
 * Turns a template image into the per-level data a coarse-to-fine correlation search needs, and
 * cuts rotated windows out of images for it. LearnPattern fills an s_TemplData: it picks the
 * number of halvings, builds the pyramid, then stores mean, norm and inverse area for each level,
 * with a second, smaller template for a faint top level. GetRotatedROI goes through
 * rotatedWindowTransform, which shares its rotation direction with ptRotatePt2f, and hands 8-bit
 * single-channel images to warpAffineLinear8u. That warp works in fixed point, with an AVX2 path
 * beside the scalar one, and the only state it keeps between calls is a per-thread buffer.
 */
#include "TemplatePyramid.h"

#include <QDebug>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <opencv2/imgproc.hpp>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace template_matching {

namespace {

// A top level whose grey levels vary less than this (standard deviation) is faint: the reduction
// blends the part's surroundings into its border pixels, and on a faint print that clutter outweighs
// the part's own structure there, so its top level is searched without that band.
constexpr double kFaintTopContrast = 8.0;
// A template with less variation at full size is a flat or noisy patch, not a faint print.
constexpr double kMinContrast = 5.5;
// Pixels taken off each side of a faint top level; LearnPattern lowers it when the level is too
// small to spare them.
constexpr int kInnerTopBand = 2;

} // namespace

// Empties only the per-level vectors. The scalar fields and innerTop are set by LearnPattern
// itself.
void s_TemplData::clear()
{
    pyramid.clear();
    meanPerLevel.clear();
    normPerLevel.clear();
    invAreaPerLevel.clear();
    uniformPerLevel.clear();
}

// The pyramid is left out because cv::buildPyramid sizes it. Defaults reach only newly added
// elements, so clear() has to come first: LearnPattern writes only true into uniformPerLevel and
// relies on false being there already. A negative n counts as zero.
void s_TemplData::resize(int n)
{
    const size_t count = static_cast<size_t>(std::max(0, n));
    meanPerLevel.resize(count, cv::Scalar::all(0));
    normPerLevel.resize(count, 0.0);
    invAreaPerLevel.resize(count, 1.0);
    uniformPerLevel.resize(count, false);
}

double usableMinArea(double topLevelMinArea)
{
    // Below 1 the level count is undefined; above 2^31 the side length overflows an int.
    if (!(topLevelMinArea >= 1.0))
        return 1.0;
    // The cap is 46340 squared, the largest perfect square an int can hold, so the side taken from
    // it is at most 46340.
    return std::min(topLevelMinArea, 2147395600.0);
}

// Counts how often the area can be quartered before it is no longer above minDstLength squared. A
// 200 x 100 template with a minimum length of 16 goes 20000, 5000, 1250, 312, 78 against a limit
// of 256 and gives 4. The last step may land well below the limit, so the minimum decides when to
// stop and is not a lower bound on the top level's area.
int GetTopLayer(cv::Mat *templ, int minDstLength)
{
    int area = templ->rows * templ->cols;
    const long long limit = static_cast<long long>(minDstLength) * minDstLength;
    int topLayer = 0;
    while (area > limit) {
        area /= 4;
        ++topLayer;
    }
    return topLayer;
}

void LearnPattern(s_TemplData &templData, cv::Mat &templ, double &minArea, cv::Mat mask)
{
    templData.clear();
    const cv::Mat &m_matDst = templ;
    if (mask.empty()) {
        qDebug() << "掩码为空";
        mask = cv::Mat(templ.size(), CV_8UC1, cv::Scalar(255));
    } else {
        qDebug() << "掩码不为空";
        CV_Assert(mask.size() == m_matDst.size() && mask.channels() == 1);
    }

    // The side is cut to a whole number before it is squared again: a minimum area of 300 gives a
    // side of 17 and a limit of 289.
    const int top = GetTopLayer(&templ, static_cast<int>(std::sqrt(usableMinArea(minArea))));
    cv::buildPyramid(templ, templData.pyramid, top);
    // The fill colour is the extreme opposite to the template's brightness, judged on the first
    // channel: a mean of 90 gives 255, a mean of 128 or more gives 0.
    templData.borderColor = cv::mean(templ)[0] < 128 ? 255 : 0;
    templData.resize(top + 1);
    std::vector<double> deviations(static_cast<size_t>(top) + 1, 0.0);

    for (int i = 0; i <= top; ++i) {
        const cv::Mat &level = templData.pyramid[static_cast<size_t>(i)];
        const double area = static_cast<double>(level.rows) * level.cols;
        cv::Scalar mean, sdv;
        cv::meanStdDev(level, mean, sdv);
        const double sum = sdv[0] * sdv[0] + sdv[1] * sdv[1] + sdv[2] * sdv[2] + sdv[3] * sdv[3];
        // A practically constant level has a norm near zero, which a correlation cannot divide by,
        // hence the separate flag.
        if (sum < 2.220446049250313e-16)
            templData.uniformPerLevel[static_cast<size_t>(i)] = true;
        templData.invAreaPerLevel[static_cast<size_t>(i)] = 1.0 / area;
        templData.meanPerLevel[static_cast<size_t>(i)] = mean;
        // Standard deviation times the square root of the area, which equals the root of the
        // summed squared differences from the mean. A 10 x 10 level with deviation 10 gives 10 /
        // 0.1 = 100.
        templData.normPerLevel[static_cast<size_t>(i)] = std::sqrt(sum) / std::sqrt(1.0 / area);
        deviations[static_cast<size_t>(i)] = sdv[0];
    }
    templData.topLevel = top;
    // Reset before the test below, so that learning a contrasty template after a faint one does
    // not keep the earlier inner template.
    templData.innerTop.reset();
    templData.innerTopBand = 0;
    const cv::Mat &topImage = templData.pyramid.back();
    // Leaves at least 3 pixels across the shorter side: a side of 7 allows a band of 2, a side of
    // 5 a band of 1, and a side of 4 or less none.
    const int band = std::min(kInnerTopBand, (std::min(topImage.rows, topImage.cols) - 3) / 2);
    // With a single level nothing has been reduced, so no surroundings are blended into the
    // border. The first deviation is that of the full-size template, the last that of the top
    // level.
    if (top > 0 && band > 0 && deviations.front() >= kMinContrast && deviations.back() < kFaintTopContrast) {
        auto inner = std::make_shared<s_TemplData>();
        // The clone gives the inner template its own pixels instead of a view into the top level.
        cv::Mat innerImage = topImage(cv::Rect(band, band, topImage.cols - 2 * band, topImage.rows - 2 * band)).clone();
        // The huge minimum area is capped by usableMinArea and makes GetTopLayer return 0. The
        // inner template therefore has one level, and the top > 0 test ends the recursion after
        // this one call.
        double oneLevel = std::numeric_limits<double>::max();
        LearnPattern(*inner, innerImage, oneLevel, cv::Mat());
        templData.innerTop = std::move(inner);
        templData.innerTopBand = band;
    }
    templData.learned = true;
}

// Takes radians, unlike the functions below that take degrees. Positive angles turn
// counter-clockwise as seen on the image, where y grows downwards: (1, 0) about the origin by a
// quarter turn becomes (0, -1).
cv::Point2f ptRotatePt2f(cv::Point2f pt, cv::Point2f center, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double dx = static_cast<double>(pt.x) - center.x;
    const double dy = static_cast<double>(center.y) - pt.y; // measured upwards
    return cv::Point2f(static_cast<float>(center.x + dx * c - dy * s),
                       static_cast<float>(center.y - (dx * s + dy * c)));
}

// Size of the window that holds the rotated source for a search with an upright sizeDst template.
// It starts from the extent of the four turned corners and trims the tips in which the template
// cannot fit.
cv::Size GetBestRotationSize(cv::Size sizeSrc, cv::Size sizeDst, double angle)
{
    const double radian = angle * CV_PI / 180.0;
    const cv::Point2f center((sizeSrc.width - 1) / 2.0f, (sizeSrc.height - 1) / 2.0f);
    const cv::Point2f corners[4] = {
        ptRotatePt2f(cv::Point2f(0, 0), center, radian),
        ptRotatePt2f(cv::Point2f(0, static_cast<float>(sizeSrc.height - 1)), center, radian),
        ptRotatePt2f(cv::Point2f(static_cast<float>(sizeSrc.width - 1), static_cast<float>(sizeSrc.height - 1)),
                     center, radian),
        ptRotatePt2f(cv::Point2f(static_cast<float>(sizeSrc.width - 1), 0), center, radian)};
    float maxX = corners[0].x, minX = corners[0].x, maxY = corners[0].y, minY = corners[0].y;
    for (const cv::Point2f &p : corners) {
        maxX = std::max(maxX, p.x);
        minX = std::min(minX, p.x);
        maxY = std::max(maxY, p.y);
        minY = std::min(minY, p.y);
    }

    // One wrap is enough only for angles within a single turn of the 0 to 360 range.
    if (angle > 360)
        angle -= 360;
    else if (angle < 0)
        angle += 360;

    // Right angles are answered exactly here, because the quadrant tests below use strict
    // comparisons and would match none of them.
    if (std::fabs(angle - 90) < 1e-7 || std::fabs(angle - 270) < 1e-7)
        return cv::Size(sizeSrc.height, sizeSrc.width);
    if (std::fabs(angle) < 1e-7 || std::fabs(angle - 180) < 1e-7)
        return sizeSrc;

    // Brings the angle into the first quadrant so that the sine-cosine product stays positive: 120
    // becomes 30 and gives 0.433, where 120 itself would give -0.433.
    double reduced = angle;
    if (reduced > 0 && reduced < 90) {
    } else if (reduced > 90 && reduced < 180) {
        reduced -= 90;
    } else if (reduced > 180 && reduced < 270) {
        reduced -= 180;
    } else if (reduced > 270 && reduced < 360) {
        reduced -= 270;
    } else {
        qDebug() << "Unkown";
    }

    const double r = reduced * CV_PI / 180.0;
    // Going inwards from a tip, the room across it grows by 1 / (sin * cos) per pixel, so a
    // template of height h first fits h * sin * cos pixels in. At 45 degrees a height of 20 trims
    // 10 pixels from each side.
    const double k = std::sin(r) * std::cos(r);
    const float kTh = static_cast<float>(k * sizeDst.height);
    const float kTw = static_cast<float>(k * sizeDst.width);
    const float halfW = (sizeSrc.width - 1) / 2.0f;
    const float halfH = (sizeSrc.height - 1) / 2.0f;
    // Doubling the half extent keeps the window symmetric about the centre and its size even. A
    // 100 x 100 source at 45 degrees with a 20 x 20 template gives 2 * ceil(70.004 - 10) = 122,
    // against about 140 for the full bounding box.
    const int width = 2 * static_cast<int>(std::ceil(maxX - halfW - kTh));
    const int height = 2 * static_cast<int>(std::ceil(maxY - halfH - kTw));

    const long long templArea = static_cast<long long>(sizeDst.width) * sizeDst.height;
    const bool unusable = (width > sizeDst.width && height < sizeDst.height)
                          || (width < sizeDst.width && height > sizeDst.height)
                          || templArea > static_cast<long long>(width) * height;
    // When trimming leaves a window that cannot hold the template, the untrimmed bounding box is
    // used, rounded to whole pixels.
    if (unusable)
        return cv::Size(static_cast<int>(maxX - minX + 0.5), static_cast<int>(maxY - minY + 0.5));
    return cv::Size(width, height);
}

// Maps source pixels into a window turned by angle degrees about the source centre, with ptLT
// landing at (margin, margin). If ptLT turns to (120, 80) and the margin is 3, the shift is
// reduced by 117 and 77, which puts it at (3, 3).
cv::Matx23d rotatedWindowTransform(cv::Size srcSize, cv::Point2f ptLT, double angle, int margin)
{
    const double radian = angle * CV_PI / 180.0;
    const cv::Point2f center((srcSize.width - 1) / 2.0f, (srcSize.height - 1) / 2.0f);
    cv::Matx23d rotation = cv::getRotationMatrix2D_(center, angle, 1.0);
    const cv::Point2f turned = ptRotatePt2f(ptLT, center, radian);
    const float m = static_cast<float>(margin);
    rotation(0, 2) -= static_cast<double>(turned.x - m);
    rotation(1, 2) -= static_cast<double>(turned.y - m);
    return rotation;
}

namespace {

// The toolkit's bilinear warp of 8-bit pixels: source positions in 1/1024 pixel, rounded to 1/32 pixel,
// the four taps weighted in 1/32768 (which, the weights being products of 1/32 steps, is the
// interpolation along x, then along y, in 1/1024).
constexpr int kAbBits = 10;
constexpr int kBits = 5;
constexpr int kTab = 1 << kBits;

// A row's first source position, in 1/1024 pixel plus the rounding to 1/32.
inline int rowStart(double slope, double offset, int y)
{
    // The added 16 (1024 / 32 / 2) is half a 1/32 step, so the later right shift by 5 rounds to
    // the nearest step instead of down.
    return cvRound((slope * y + offset) * (1 << kAbBits)) + (1 << kAbBits) / kTab / 2;
}

inline uchar warpPixel(const uchar *base, size_t step, int width, int height, int px, int py, int border)
{
    // The shift rounds down for negative positions too, which keeps the fraction positive: px = -5
    // gives sx = -1 and fx = 27, and -1 + 27/32 is -5/32.
    const int sx = cv::saturate_cast<short>(px >> kBits);
    const int sy = cv::saturate_cast<short>(py >> kBits);
    const int fx = px & (kTab - 1);
    const int fy = py & (kTab - 1);
    int top, bottom;
    // The unsigned comparison also rejects negative positions. The bound is width - 1 because the
    // right tap reads sx + 1, and likewise for the lower row.
    if (static_cast<unsigned>(sx) < static_cast<unsigned>(width - 1)
        && static_cast<unsigned>(sy) < static_cast<unsigned>(height - 1)) {
        const uchar *p = base + static_cast<size_t>(sy) * step + sx;
        top = p[0] * (kTab - fx) + p[1] * fx;
        bottom = p[step] * (kTab - fx) + p[step + 1] * fx;
    } else if (sx >= width || sx + 1 < 0 || sy >= height || sy + 1 < 0) {
        return static_cast<uchar>(border);
    } else {
        // Taps outside the source read the constant border.
        auto at = [&](int u, int v) {
            return u >= 0 && v >= 0 && u < width && v < height ? int(base[static_cast<size_t>(v) * step + u]) : border;
        };
        top = at(sx, sy) * (kTab - fx) + at(sx + 1, sy) * fx;
        bottom = at(sx, sy + 1) * (kTab - fx) + at(sx + 1, sy + 1) * fx;
    }
    // The weights add up to 1024, so adding 512 before the shift rounds to nearest. Taps of 100
    // and 200 in both rows with fx = 16 give 4800 per row, 153600 in total, and 150 after the
    // shift.
    return static_cast<uchar>((top * (kTab - fy) + bottom * fy + (1 << (2 * kBits - 1))) >> (2 * kBits));
}

void warpRow(const uchar *base, size_t step, int width, int height, int x0, int y0, const int *adelta,
             const int *bdelta, int from, int cols, int border, uchar *out)
{
    // Both adelta and out are indexed from the start of the row, so a caller can redo a slice by
    // changing only from and cols.
    for (int x = from; x < cols; ++x)
        out[x] = warpPixel(base, step, width, height, (x0 + adelta[x]) >> (kAbBits - kBits),
                           (y0 + bdelta[x]) >> (kAbBits - kBits), border);
}

#if defined(__x86_64__) || defined(__i386__)
// The two bytes at row + offset[i] as the two 16-bit halves of lane i (built in registers: a vector read
// of eight separate small stores would stall).
__attribute__((target("avx2"))) inline __m256i loadTaps(const uchar *row, const int *offset)
{
    auto at = [row, offset](int i) {
        uint16_t v;
        std::memcpy(&v, row + offset[i], 2);
        return static_cast<int>(v);
    };
    __m128i words = _mm_cvtsi32_si128(at(0));
    words = _mm_insert_epi16(words, at(1), 1);
    words = _mm_insert_epi16(words, at(2), 2);
    words = _mm_insert_epi16(words, at(3), 3);
    words = _mm_insert_epi16(words, at(4), 4);
    words = _mm_insert_epi16(words, at(5), 5);
    words = _mm_insert_epi16(words, at(6), 6);
    words = _mm_insert_epi16(words, at(7), 7);
    // On this little-endian platform the left tap ends up in the low half of each lane and the
    // right tap in the high half, the order the weights in warpEightAvx2 expect.
    return _mm256_cvtepu8_epi16(words);
}

// Eight pixels whose four taps all lie inside the source, from their positions in 1/32 pixel.
__attribute__((target("avx2"))) inline void warpEightAvx2(const uchar *base, size_t step, __m256i px, __m256i py,
                                                          __m256i sx, __m256i sy, uchar *out)
{
    const __m256i fraction = _mm256_set1_epi32(kTab - 1);
    const __m256i whole = _mm256_set1_epi32(kTab);
    // The taps by plain loads: the vector gathers are slower on some processors.
    alignas(32) int offset[8];
    // Offsets are 32-bit, so the byte offset of a tap must fit an int.
    _mm256_store_si256(reinterpret_cast<__m256i *>(offset),
                       _mm256_add_epi32(_mm256_mullo_epi32(sy, _mm256_set1_epi32(static_cast<int>(step))), sx));
    const __m256i upper = loadTaps(base, offset);
    const __m256i lower = loadTaps(base + step, offset);
    // Each lane's left and right taps weighted (32 - fx, fx), then its two rows (32 - fy, fy).
    const __m256i fx = _mm256_and_si256(px, fraction);
    const __m256i fy = _mm256_and_si256(py, fraction);
    const __m256i wx = _mm256_or_si256(_mm256_sub_epi32(whole, fx), _mm256_slli_epi32(fx, 16));
    const __m256i wy = _mm256_or_si256(_mm256_sub_epi32(whole, fy), _mm256_slli_epi32(fy, 16));
    // A row sum is at most 255 * 32 = 8160 and fits 16 bits, so the lower row's sum can sit in the
    // high half of the lane beside the upper one, ready for the second multiply-add.
    const __m256i rows = _mm256_or_si256(_mm256_madd_epi16(upper, wx), _mm256_slli_epi32(_mm256_madd_epi16(lower, wx), 16));
    const __m256i value = _mm256_srai_epi32(
        _mm256_add_epi32(_mm256_madd_epi16(rows, wy), _mm256_set1_epi32(1 << (2 * kBits - 1))), 2 * kBits);
    // The packs work within each 128-bit half, so pixels 0 to 3 end up in the first 32-bit element
    // and pixels 4 to 7 in the fifth.
    const __m256i words = _mm256_packus_epi32(value, value);
    const __m256i bytes = _mm256_packus_epi16(words, words);
    const int first = _mm256_cvtsi256_si32(bytes);
    const int second = _mm256_extract_epi32(bytes, 4);
    std::memcpy(out, &first, 4);
    std::memcpy(out + 4, &second, 4);
}

// A row eight pixels at a time where all their taps lie inside the source, the others one by one. The
// last group of a row wider than eight overlaps the one before.
__attribute__((target("avx2"))) inline void warpRowAvx2(const uchar *base, size_t step, int width, int height, int x0,
                                                        int y0, const int *adelta, const int *bdelta, int cols,
                                                        int border, uchar *out)
{
    const __m256i vx0 = _mm256_set1_epi32(x0);
    const __m256i vy0 = _mm256_set1_epi32(y0);
    const __m256i lastX = _mm256_set1_epi32(width - 1);
    const __m256i lastY = _mm256_set1_epi32(height - 1);
    const __m256i minusOne = _mm256_set1_epi32(-1);
    int x = 0;
    for (; cols >= 8; x += 8) {
        // With 20 columns the groups start at 0, 8 and 12. The last one recomputes columns 12 to
        // 15 with the same result.
        x = std::min(x, cols - 8);
        const __m256i px = _mm256_srai_epi32(
            _mm256_add_epi32(vx0, _mm256_loadu_si256(reinterpret_cast<const __m256i *>(adelta + x))), kAbBits - kBits);
        const __m256i py = _mm256_srai_epi32(
            _mm256_add_epi32(vy0, _mm256_loadu_si256(reinterpret_cast<const __m256i *>(bdelta + x))), kAbBits - kBits);
        const __m256i sx = _mm256_srai_epi32(px, kBits);
        const __m256i sy = _mm256_srai_epi32(py, kBits);
        const __m256i inside = _mm256_and_si256(
            _mm256_and_si256(_mm256_cmpgt_epi32(sx, minusOne), _mm256_cmpgt_epi32(lastX, sx)),
            _mm256_and_si256(_mm256_cmpgt_epi32(sy, minusOne), _mm256_cmpgt_epi32(lastY, sy)));
        // One lane outside the interior sends the whole group to the scalar path, which knows how
        // to mix in the border.
        if (_mm256_movemask_epi8(inside) == -1)
            warpEightAvx2(base, step, px, py, sx, sy, out + x);
        else
            warpRow(base, step, width, height, x0, y0, adelta, bdelta, x, x + 8, border, out);
        if (x + 8 == cols) {
            x = cols;
            break;
        }
    }
    // Does the whole row when it has fewer than eight columns; otherwise x equals cols by now and
    // nothing is left to do.
    warpRow(base, step, width, height, x0, y0, adelta, bdelta, x, cols, border, out);
}

// All rows in one call: a call per row would pay the switch between vector widths each time.
__attribute__((target("avx2"))) void warpRowsAvx2(const cv::Mat &src, const double *m, const int *adelta,
                                                  const int *bdelta, int border, cv::Mat &dst)
{
    for (int y = 0; y < dst.rows; ++y)
        warpRowAvx2(src.ptr<uchar>(), src.step[0], src.cols, src.rows, rowStart(m[1], m[2], y), rowStart(m[4], m[5], y),
                    adelta, bdelta, dst.cols, border, dst.ptr<uchar>(y));
}

// Tested once at start-up. Only the functions marked with the target attribute contain AVX2 code,
// so they must be reached through this flag alone.
const bool kWarpAvx2 = __builtin_cpu_supports("avx2");
#endif

} // namespace

// The caller must have allocated dst, whose size decides how much is computed. The forward map
// leads from source to destination and is inverted here, because each destination pixel looks up
// its source position.
void warpAffineLinear8u(const cv::Mat &src, const cv::Matx23d &forward, cv::Mat &dst, uchar border)
{
    CV_Assert(src.type() == CV_8UC1 && dst.type() == CV_8UC1);
    // The inverse map, formed as the toolkit forms it.
    double m[6] = {forward(0, 0), forward(0, 1), forward(0, 2), forward(1, 0), forward(1, 1), forward(1, 2)};
    double det = m[0] * m[4] - m[1] * m[3];
    // A singular map gets an all-zero inverse, so each output pixel reads source position (0, 0)
    // instead of dividing by zero.
    det = det != 0 ? 1.0 / det : 0.0;
    const double a11 = m[4] * det, a22 = m[0] * det;
    m[0] = a11;
    m[1] *= -det;
    m[3] *= -det;
    m[4] = a22;
    // The translation needs the already inverted 2 x 2 part together with the original m[2] and
    // m[5], so those two are overwritten last.
    const double b1 = -m[0] * m[2] - m[1] * m[5];
    const double b2 = -m[3] * m[2] - m[4] * m[5];
    m[2] = b1;
    m[5] = b2;

    constexpr int kAbScale = 1 << kAbBits;
    // One buffer per thread, so that concurrent calls do not share it and repeated calls seldom
    // allocate. The pointers below hold only until the next resize.
    thread_local std::vector<int> deltas;
    deltas.resize(static_cast<size_t>(dst.cols) * 2);
    int *adelta = deltas.data();
    int *bdelta = adelta + dst.cols;
    // The column's share of a source position is the same in every row, so it is computed once and
    // added to rowStart.
    for (int x = 0; x < dst.cols; ++x) {
        adelta[x] = cvRound(m[0] * x * kAbScale);
        bdelta[x] = cvRound(m[3] * x * kAbScale);
    }
#if defined(__x86_64__) || defined(__i386__)
    if (kWarpAvx2 && src.rows >= 2) {
        warpRowsAvx2(src, m, adelta, bdelta, border, dst);
        return;
    }
#endif
    for (int y = 0; y < dst.rows; ++y)
        warpRow(src.ptr<uchar>(), src.step[0], src.cols, src.rows, rowStart(m[1], m[2], y), rowStart(m[4], m[5], y),
                adelta, bdelta, 0, dst.cols, border, dst.ptr<uchar>(y));
}

// Cuts a window of the given size plus margin on all four sides: 40 x 30 with a margin of 3 gives
// 46 x 36, with ptLT at (3, 3).
void GetRotatedROI(cv::Mat &src, cv::Size size, cv::Point2f ptLT, double angle, cv::Mat &roi, int margin)
{
    const cv::Matx23d rotation = rotatedWindowTransform(src.size(), ptLT, angle, margin);
    const cv::Size windowSize(size.width + 2 * margin, size.height + 2 * margin);
    if (src.type() == CV_8UC1) {
        // warpAffineLinear8u does not allocate its output, so the window has to exist before the
        // call.
        roi.create(windowSize, CV_8UC1);
        warpAffineLinear8u(src, rotation, roi);
        return;
    }
    cv::warpAffine(src, roi, rotation, windowSize, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(0));
}

// Builds the rectangle from three consecutive corners; p1 and p3 must be opposite each other, as
// their midpoint becomes the centre.
cv::RotatedRect RotatedRect2(const cv::Point2f &p1, const cv::Point2f &p2, const cv::Point2f &p3)
{
    const cv::Point2f center = (p1 + p3) * 0.5f;
    const cv::Point2f d1 = p1 - p2;
    const cv::Point2f d2 = p2 - p3;
    cv::Point2f w = d1, h = d2;
    // The flatter edge becomes the width, which keeps the angle within 45 degrees either way and
    // w.x away from zero for perpendicular edges of non-zero length. Corners (0, 0), (0, 10), (20,
    // 10) give a 20 x 10 rectangle at angle 0 centred on (10, 5).
    if (std::fabs(d2.x) > std::fabs(d2.y)) {
        w = d2;
        h = d1;
    }
    const float angle = std::atan(w.y / w.x) * 180.0f / 3.1415927f;
    return cv::RotatedRect(center, cv::Size2f(std::hypot(w.x, w.y), std::hypot(h.x, h.y)), angle);
}

} // namespace template_matching
