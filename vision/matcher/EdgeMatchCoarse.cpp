// The edge matcher's coarse scan and grid scoring: spread directions, the byte maps of the scan, the
// scoring of squares of poses, the pre-screening.

#include "EdgeMatchStages.h"
#include "PictureFileCheck.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QPainter>
#include <cstring>
#include <limits>

#include <opencv2/imgcodecs.hpp>

namespace edgematch {

float similarityOf(const LevelView &search, const std::vector<TurnedFeature> &features,
                   float x, float y, float earlyStopScore, const SimilarityRule &rule)
{
    const int n = static_cast<int>(features.size());
    if (n == 0)
        return 0.0f;
    const float *gx = search.gx;
    const float *gy = search.gy;
    const float *mag = search.magnitude;
    const float stopBound = earlyStopScore * n;
    float sum = 0.0f;
    int agreeing = 0;
    for (int i = 0; i < n; ++i) {
        const TurnedFeature &f = features[static_cast<size_t>(i)];
        const int px = static_cast<int>(x + f.ox);
        const int py = static_cast<int>(y + f.oy);
        if (px < 0 || py < 0 || px >= search.width || py >= search.height)
            continue;
        const int index = py * search.width + px;
        const float m = mag[index];
        if (m < rule.minMagnitude || m < 1e-6f)
            continue;
        const float agreement = (gx[index] * f.rdx + gy[index] * f.rdy) / m;
        if (agreement > rule.minAgreement) {
            sum += agreement;
            ++agreeing;
        }
        if (stopBound > sum + static_cast<float>(n - 1 - i))
            return 0.0f;
    }
    if (static_cast<float>(agreeing) / n < rule.minFraction)
        return 0.0f;
    return sum / n;
}

// The fewest agreeing features m of n for which float(m) / n >= fraction (the share only grows with m).
int fewestAgreeing(int n, float fraction)
{
    int m = std::max(0, static_cast<int>(std::floor(fraction * static_cast<float>(n))) - 2);
    while (m <= n && !(static_cast<float>(m) / n >= fraction))
        ++m;
    return m;
}

} // namespace edgematch

namespace edgematch {
namespace {

#if defined(__x86_64__) || defined(__i386__)
// The rows of similarityBlock whose pixels lie side by side, eight poses at a time with AVX2 (the same
// operations on each pose, so the same sums).
__attribute__((target("avx2"))) void blockRowsAvx2(BlockTally &t, const TurnedFeature &f, const int *rows, int side,
                                                   int col0, const SimilarityRule &rule)
{
    const __m256 rdx = _mm256_set1_ps(f.rdx), rdy = _mm256_set1_ps(f.rdy);
    const __m256 minMagnitude = _mm256_set1_ps(rule.minMagnitude), tiny = _mm256_set1_ps(1e-6f);
    const __m256 minAgreement = _mm256_set1_ps(rule.minAgreement);
    for (int j = 0; j < side; ++j) {
        const int py = rows[j];
        if (py < 0 || py >= t.h)
            continue;
        const size_t index = static_cast<size_t>(py) * t.w + static_cast<size_t>(col0);
        const __m256 m = _mm256_loadu_ps(t.mags + index);
        const __m256 agreement = _mm256_div_ps(
            _mm256_add_ps(_mm256_mul_ps(_mm256_loadu_ps(t.gxs + index), rdx), _mm256_mul_ps(_mm256_loadu_ps(t.gys + index), rdy)),
            m);
        const __m256 agrees = _mm256_and_ps(_mm256_and_ps(_mm256_cmp_ps(m, minMagnitude, _CMP_GE_OQ), _mm256_cmp_ps(m, tiny, _CMP_GE_OQ)),
                                            _mm256_cmp_ps(agreement, minAgreement, _CMP_GT_OQ));
        _mm256_storeu_ps(&t.sums[j][0], _mm256_add_ps(_mm256_loadu_ps(&t.sums[j][0]), _mm256_and_ps(agrees, agreement)));
        const __m256i count = _mm256_sub_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(&t.agreeing[j][0])),
                                               _mm256_castps_si256(agrees));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(&t.agreeing[j][0]), count);
    }
}
#endif

#if defined(__x86_64__) || defined(__i386__)
// The rows of a square of side 4 or less whose pixels lie side by side, two rows of four poses at a
// time with AVX2 (the same operations on each pose). Rows outside the level are left out.
__attribute__((target("avx2"))) void blockRowPairsAvx2(BlockTally &t, const TurnedFeature &f, const int *rows,
                                                       int side, int col0, const SimilarityRule &rule)
{
    const __m256 rdx = _mm256_set1_ps(f.rdx), rdy = _mm256_set1_ps(f.rdy);
    const __m256 minMagnitude = _mm256_set1_ps(rule.minMagnitude), tiny = _mm256_set1_ps(1e-6f);
    const __m256 minAgreement = _mm256_set1_ps(rule.minAgreement);
    int j = 0;
    const auto inside = [&](int r) { return rows[r] >= 0 && rows[r] < t.h; };
    const auto at = [&](int r) { return static_cast<size_t>(rows[r]) * t.w + static_cast<size_t>(col0); };
    for (; j < side; j += 2) {
        if (j + 1 >= side || !inside(j) || !inside(j + 1)) {
            // One row alone (the other outside, or none left), four poses.
            for (int r = j; r < std::min(side, j + 2); ++r) {
                if (!inside(r))
                    continue;
                const size_t index = at(r);
                const __m128 m = _mm_loadu_ps(t.mags + index);
                const __m128 agreement = _mm_div_ps(
                    _mm_add_ps(_mm_mul_ps(_mm_loadu_ps(t.gxs + index), _mm256_castps256_ps128(rdx)),
                               _mm_mul_ps(_mm_loadu_ps(t.gys + index), _mm256_castps256_ps128(rdy))),
                    m);
                const __m128 agrees = _mm_and_ps(
                    _mm_and_ps(_mm_cmpge_ps(m, _mm256_castps256_ps128(minMagnitude)), _mm_cmpge_ps(m, _mm256_castps256_ps128(tiny))),
                    _mm_cmpgt_ps(agreement, _mm256_castps256_ps128(minAgreement)));
                _mm_storeu_ps(&t.sums[r][0], _mm_add_ps(_mm_loadu_ps(&t.sums[r][0]), _mm_and_ps(agrees, agreement)));
                const __m128i count = _mm_sub_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(&t.agreeing[r][0])),
                                                    _mm_castps_si128(agrees));
                _mm_storeu_si128(reinterpret_cast<__m128i *>(&t.agreeing[r][0]), count);
            }
            continue;
        }
        const size_t i0 = at(j), i1 = at(j + 1);
        const __m256 m = _mm256_loadu2_m128(t.mags + i1, t.mags + i0);
        const __m256 agreement = _mm256_div_ps(
            _mm256_add_ps(_mm256_mul_ps(_mm256_loadu2_m128(t.gxs + i1, t.gxs + i0), rdx),
                          _mm256_mul_ps(_mm256_loadu2_m128(t.gys + i1, t.gys + i0), rdy)),
            m);
        const __m256 agrees = _mm256_and_ps(_mm256_and_ps(_mm256_cmp_ps(m, minMagnitude, _CMP_GE_OQ), _mm256_cmp_ps(m, tiny, _CMP_GE_OQ)),
                                            _mm256_cmp_ps(agreement, minAgreement, _CMP_GT_OQ));
        const __m256 sums = _mm256_loadu2_m128(&t.sums[j + 1][0], &t.sums[j][0]);
        _mm256_storeu2_m128(&t.sums[j + 1][0], &t.sums[j][0], _mm256_add_ps(sums, _mm256_and_ps(agrees, agreement)));
        const __m256i counts = _mm256_castps_si256(_mm256_loadu2_m128(reinterpret_cast<const float *>(&t.agreeing[j + 1][0]),
                                                                      reinterpret_cast<const float *>(&t.agreeing[j][0])));
        _mm256_storeu2_m128(reinterpret_cast<float *>(&t.agreeing[j + 1][0]), reinterpret_cast<float *>(&t.agreeing[j][0]),
                            _mm256_castsi256_ps(_mm256_sub_epi32(counts, _mm256_castps_si256(agrees))));
    }
}
#endif

} // namespace
} // namespace edgematch

namespace edgematch {

void similarityBlock(const LevelView &search, const std::vector<TurnedFeature> &features,
                     int cx, int cy, int radius, const SimilarityRule &rule, float *scores, float beat)
{
    const int side = 2 * radius + 1;
    const int n = static_cast<int>(features.size());
    BlockTally t(search);
    const int w = t.w, h = t.h;
    const int fewest = beat >= 0.0f ? fewestAgreeing(n, rule.minFraction) : 0;
    // The square's pose columns and rows as floats, to which each feature's offset is added.
    alignas(16) float poseX[kBlockSide], poseY[kBlockSide];
    for (int k = 0; k < kBlockSide; ++k) {
        poseX[k] = static_cast<float>(cx - radius + k);
        poseY[k] = static_cast<float>(cy - radius + k);
    }
    const int sideLanes = (1 << side) - 1;
    for (int i = 0; i < n; ++i) {
        // Every eight features, a square none of whose poses can beat beat any more scores 0.
        if (beat >= 0.0f && i % 8 == 0 && i > 0 && !t.mayBeat(side, n, n - i, beat, fewest)) {
            std::fill_n(scores, side * side, 0.0f);
            return;
        }
        const TurnedFeature &f = features[static_cast<size_t>(i)];
        alignas(16) int cols[kBlockSide], rows[kBlockSide];
#if CV_SIMD128
        static_assert(kBlockSide == 8);
        const cv::v_float32x4 ox = cv::v_setall_f32(f.ox), oy = cv::v_setall_f32(f.oy);
        const cv::v_int32x4 c0 = cv::v_trunc(cv::v_load_aligned(poseX) + ox), c1 = cv::v_trunc(cv::v_load_aligned(poseX + 4) + ox);
        cv::v_store_aligned(cols, c0);
        cv::v_store_aligned(cols + 4, c1);
        cv::v_store_aligned(rows, cv::v_trunc(cv::v_load_aligned(poseY) + oy));
        cv::v_store_aligned(rows + 4, cv::v_trunc(cv::v_load_aligned(poseY + 4) + oy));
        // Columns side by side: column k at the first one's plus k.
        const cv::v_int32x4 first = cv::v_setall_s32(cols[0]);
        const int sideBySide = cv::v_signmask(cv::v_reinterpret_as_f32(c0 == first + cv::v_int32x4(0, 1, 2, 3)))
                               | cv::v_signmask(cv::v_reinterpret_as_f32(c1 == first + cv::v_int32x4(4, 5, 6, 7))) << 4;
        const bool together = cols[0] >= 0 && cols[0] + kBlockSide <= w && (sideBySide & sideLanes) == sideLanes;
#else
        for (int k = 0; k < side; ++k) {
            cols[k] = static_cast<int>(poseX[k] + f.ox);
            rows[k] = static_cast<int>(poseY[k] + f.oy);
        }
        bool together = cols[0] >= 0 && cols[0] + kBlockSide <= w;
        for (int k = 1; k < side && together; ++k)
            together = cols[k] == cols[0] + k;
#endif
#if defined(__x86_64__) || defined(__i386__)
        if (together && side > 4 && edgeAvx2()) {
            blockRowsAvx2(t, f, rows, side, cols[0], rule);
            continue;
        }
        if (together && edgeAvx2()) {
            blockRowPairsAvx2(t, f, rows, side, cols[0], rule);
            continue;
        }
#endif
        for (int j = 0; j < side; ++j) {
            const int py = rows[j];
            if (py < 0 || py >= h)
                continue;
            const size_t rowStart = static_cast<size_t>(py) * w;
            int k = 0;
#if CV_SIMD128
            if (together) {
                const cv::v_float32x4 rdx = cv::v_setall_f32(f.rdx), rdy = cv::v_setall_f32(f.rdy);
                const cv::v_float32x4 minMagnitude = cv::v_setall_f32(rule.minMagnitude);
                const cv::v_float32x4 tiny = cv::v_setall_f32(1e-6f), minAgreement = cv::v_setall_f32(rule.minAgreement);
                const cv::v_float32x4 zero = cv::v_setzero_f32();
                for (; k + 4 <= kBlockSide && k < side; k += 4) {
                    const size_t index = rowStart + static_cast<size_t>(cols[0] + k);
                    const cv::v_float32x4 m = cv::v_load(t.mags + index);
                    const cv::v_float32x4 agreement =
                        (cv::v_load(t.gxs + index) * rdx + cv::v_load(t.gys + index) * rdy) / m;
                    const cv::v_float32x4 agrees = (m >= minMagnitude) & (m >= tiny) & (agreement > minAgreement);
                    const cv::v_float32x4 sum = cv::v_load(&t.sums[j][k]) + cv::v_select(agrees, agreement, zero);
                    cv::v_store(&t.sums[j][k], sum);
                    const cv::v_int32x4 count = cv::v_load(&t.agreeing[j][k]) - cv::v_reinterpret_as_s32(agrees);
                    cv::v_store(&t.agreeing[j][k], count);
                }
            }
#endif
            for (; k < side; ++k) {
                const int px = cols[k];
                if (px < 0 || px >= w)
                    continue;
                const size_t index = rowStart + static_cast<size_t>(px);
                const float m = t.mags[index];
                if (m < rule.minMagnitude || m < 1e-6f)
                    continue;
                const float agreement = (t.gxs[index] * f.rdx + t.gys[index] * f.rdy) / m;
                if (agreement > rule.minAgreement) {
                    t.sums[j][k] += agreement;
                    ++t.agreeing[j][k];
                }
            }
        }
    }
    for (int j = 0; j < side; ++j)
        for (int k = 0; k < side; ++k)
            scores[j * side + k] = n == 0 || static_cast<float>(t.agreeing[j][k]) / n < rule.minFraction
                                       ? 0.0f
                                       : t.sums[j][k] / n;
}

int sectorOf(float dx, float dy)
{
    const float turn = std::atan2(dy, dx) + kPi; // 0 .. 2 pi
    return static_cast<int>(turn * (kSectors / (2.0f * kPi))) & (kSectors - 1);
}

} // namespace edgematch

namespace edgematch {
namespace {

const AgreementTable &agreementTable()
{
    static const AgreementTable table = [] {
        AgreementTable t {};
        for (int sector = 0; sector < kSectors; ++sector)
            for (int half = 0; half < 2; ++half)
                for (int bits = 0; bits < 256; ++bits) {
                    float best = -2.0f;
                    for (int b = 0; b < 8; ++b)
                        if (bits & (1 << b))
                            best = std::max(best, std::cos((sector - (b + 8 * half)) * (2.0f * kPi / kSectors)));
                    t[static_cast<size_t>(sector)][static_cast<size_t>(half)][static_cast<size_t>(bits)] = best;
                }
        return t;
    }();
    return table;
}

// sectorOf for many directions: the angle from a polynomial (error under 1e-5 rad), and where that
// lies within a thousandth of a sector of a sector's border, sectorOf itself, so that every direction
// gets the sector sectorOf gives it.
int sectorFast(float dx, float dy)
{
    const float ax = std::fabs(dx), ay = std::fabs(dy);
    const float larger = std::max(ax, ay), smaller = std::min(ax, ay);
    if (!(larger > 0.0f))
        return sectorOf(dx, dy);
    const float z = smaller / larger, z2 = z * z;
    // atan on [0, 1], a minimax fit.
    float a = z * (0.99997726f + z2 * (-0.33262347f + z2 * (0.19354346f + z2 * (-0.11643287f + z2 * (0.05265332f
                                                                                                   + z2 * -0.01172120f)))));
    if (ay > ax)
        a = 0.5f * kPi - a;
    if (dx < 0.0f)
        a = kPi - a;
    if (dy < 0.0f)
        a = -a;
    const float turn = (a + kPi) * (kSectors / (2.0f * kPi));
    const float nearest = std::round(turn);
    if (std::fabs(turn - nearest) < 1e-3f)
        return sectorOf(dx, dy);
    return static_cast<int>(turn) & (kSectors - 1);
}

} // namespace
} // namespace edgematch

namespace edgematch {

// Only gradients of at least minMagnitude are spread: the weak ones of noise and flat areas would
// otherwise fill every mask.
SpreadDirections spreadDirections(const LevelView &level, float minMagnitude, int radius)
{
    SpreadDirections out;
    const int w = level.width, h = level.height;
    out.width = w;
    out.height = h;
    const size_t count = static_cast<size_t>(w) * static_cast<size_t>(std::max(0, h));
    std::vector<uint16_t> own(count, 0), rows(count, 0);
    out.mask.assign(count + 1, 0); // a spare element: see similarityOfSpreadAvx2
    const float *gx = level.gx;
    const float *gy = level.gy;
    const float *m = level.magnitude;
    // Each pixel's own sector and its spread along its row, for rows [y0, y1).
    const auto alongRows = [&](int y0, int y1) {
        for (size_t i = static_cast<size_t>(y0) * w; i < static_cast<size_t>(y1) * w; ++i)
            if (m[i] >= minMagnitude && m[i] >= 1e-6f)
                own[i] = static_cast<uint16_t>(1u << sectorFast(gx[i], gy[i]));
        for (int y = y0; y < y1; ++y) {
            const uint16_t *src = own.data() + static_cast<size_t>(y) * w;
            uint16_t *dst = rows.data() + static_cast<size_t>(y) * w;
            int x = 0;
            const auto oneByOne = [&](int x) {
                uint16_t bits = 0;
                for (int k = std::max(0, x - radius); k <= std::min(w - 1, x + radius); ++k)
                    bits |= src[k];
                dst[x] = bits;
            };
            for (; x < std::min(radius, w); ++x)
                oneByOne(x);
#if CV_SIMD128
            for (; x + radius + 8 <= w; x += 8) {
                cv::v_uint16x8 bits = cv::v_load(src + x - radius);
                for (int k = 1 - radius; k <= radius; ++k)
                    bits = bits | cv::v_load(src + x + k);
                cv::v_store(dst + x, bits);
            }
#endif
            for (; x < w; ++x)
                oneByOne(x);
        }
    };
    // And along the columns, for rows [y0, y1) of the mask.
    const auto alongColumns = [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            uint16_t *dst = out.mask.data() + static_cast<size_t>(y) * w;
            for (int k = std::max(0, y - radius); k <= std::min(h - 1, y + radius); ++k) {
                const uint16_t *src = rows.data() + static_cast<size_t>(k) * w;
                int x = 0;
#if CV_SIMD128
                for (; x + 8 <= w; x += 8)
                    cv::v_store(dst + x, cv::v_load(dst + x) | cv::v_load(src + x));
#endif
                for (; x < w; ++x)
                    dst[x] |= src[x];
            }
        }
    };
    if (count <= kSmallWork) {
        alongRows(0, h);
        alongColumns(0, h);
        return out;
    }
    // Bands of rows side by side, the columns once every row is spread.
    constexpr int kBandRows = 16;
    const int bands = (h + kBandRows - 1) / kBandRows;
    forEachIndex(bands, [&](const cv::Range &r) {
        for (int b = r.start; b < r.end; ++b)
            alongRows(b * kBandRows, std::min(h, (b + 1) * kBandRows));
    });
    forEachIndex(bands, [&](const cv::Range &r) {
        for (int b = r.start; b < r.end; ++b)
            alongColumns(b * kBandRows, std::min(h, (b + 1) * kBandRows));
    });
    return out;
}

} // namespace edgematch

namespace edgematch {
namespace {

// similarityOf on spread directions: a feature agrees as well as the best direction in its reach.
float similarityOfSpread(const SpreadDirections &spread, const std::vector<TurnedFeature> &features,
                         const std::vector<int> &sectors, float x, float y, float earlyStopScore,
                         const SimilarityRule &rule)
{
    const int n = static_cast<int>(features.size());
    if (n == 0)
        return 0.0f;
    const AgreementTable &agreements = agreementTable();
    const float stopBound = earlyStopScore * n;
    float sum = 0.0f;
    int agreeing = 0;
    // Without branches on the pixels (their directions are as good as random): a feature outside
    // the level or without a direction reads no bits, whose agreement (-2) never counts, and adding
    // 0 leaves the sum as it is. The early stop, checked only at features with a direction, is
    // remembered and acted on every few features: the score is 0 all the same.
    bool stop = false;
    for (int i = 0; i < n; ++i) {
        const TurnedFeature &f = features[static_cast<size_t>(i)];
        const int px = static_cast<int>(x + f.ox);
        const int py = static_cast<int>(y + f.oy);
        const bool inside = px >= 0 && py >= 0 && px < spread.width && py < spread.height;
        const size_t at = inside ? static_cast<size_t>(py) * spread.width + px : 0;
        const uint16_t bits = inside ? spread.mask[at] : 0;
        const auto &table = agreements[static_cast<size_t>(sectors[static_cast<size_t>(i)])];
        const float agreement = std::max(table[0][bits & 0xff], table[1][bits >> 8]);
        const bool counts = agreement > rule.minAgreement;
        sum += counts ? agreement : 0.0f;
        agreeing += counts ? 1 : 0;
        stop |= bits != 0 && stopBound > sum + static_cast<float>(n - 1 - i);
        if ((i & 7) == 7 && stop)
            return 0.0f;
    }
    if (stop)
        return 0.0f;
    if (static_cast<float>(agreeing) / n < rule.minFraction)
        return 0.0f;
    return sum / n;
}

#if defined(__x86_64__) || defined(__i386__)
// similarityOfSpread for eight poses at a time with AVX2: each lane does the same operations in the
// same feature order as one pose alone, so each gets the same score. The mask has a spare element at
// its end (each pixel's bits are read as 32). Lanes past count repeat the last pose.
__attribute__((target("avx2"))) void similarityOfSpreadAvx2(const SpreadDirections &spread,
                                                            const std::vector<TurnedFeature> &features,
                                                            const std::vector<int> &sectors, const float *xs,
                                                            const float *ys, int count, float earlyStopScore,
                                                            const SimilarityRule &rule, float *scores)
{
    const int n = static_cast<int>(features.size());
    const AgreementTable &agreements = agreementTable();
    const __m256 stopBound = _mm256_set1_ps(earlyStopScore * n), minAgreement = _mm256_set1_ps(rule.minAgreement);
    const __m256i zero = _mm256_setzero_si256(), low = _mm256_set1_epi32(0xff), upper = _mm256_set1_epi32(256);
    const __m256i vw = _mm256_set1_epi32(spread.width), vh = _mm256_set1_epi32(spread.height);
    const int *mask = reinterpret_cast<const int *>(spread.mask.data());
    for (int first = 0; first < count; first += 8) {
        const int lanes = std::min(8, count - first);
        const __m256i order = _mm256_min_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), _mm256_set1_epi32(lanes - 1));
        const __m256 x = _mm256_i32gather_ps(xs + first, order, 4), y = _mm256_i32gather_ps(ys + first, order, 4);
        __m256 sum = _mm256_setzero_ps();
        __m256i agreeing = zero, stop = zero;
        for (int i = 0; i < n; ++i) {
            const TurnedFeature &f = features[static_cast<size_t>(i)];
            const __m256i px = _mm256_cvttps_epi32(_mm256_add_ps(x, _mm256_set1_ps(f.ox)));
            const __m256i py = _mm256_cvttps_epi32(_mm256_add_ps(y, _mm256_set1_ps(f.oy)));
            const __m256i outside =
                _mm256_or_si256(_mm256_or_si256(_mm256_cmpgt_epi32(zero, px), _mm256_cmpgt_epi32(zero, py)),
                                _mm256_or_si256(_mm256_cmpgt_epi32(vw, px) ^ _mm256_set1_epi32(-1),
                                                _mm256_cmpgt_epi32(vh, py) ^ _mm256_set1_epi32(-1)));
            const __m256i at = _mm256_andnot_si256(outside, _mm256_add_epi32(_mm256_mullo_epi32(py, vw), px));
            const __m256i bits =
                _mm256_andnot_si256(outside, _mm256_and_si256(_mm256_i32gather_epi32(mask, at, 2), _mm256_set1_epi32(0xffff)));
            const float *table = agreements[static_cast<size_t>(sectors[static_cast<size_t>(i)])][0].data();
            const __m256 agreement =
                _mm256_max_ps(_mm256_i32gather_ps(table, _mm256_and_si256(bits, low), 4),
                              _mm256_i32gather_ps(table, _mm256_add_epi32(_mm256_srli_epi32(bits, 8), upper), 4));
            const __m256 counts = _mm256_cmp_ps(agreement, minAgreement, _CMP_GT_OQ);
            sum = _mm256_add_ps(sum, _mm256_and_ps(counts, agreement));
            agreeing = _mm256_sub_epi32(agreeing, _mm256_castps_si256(counts));
            const __m256 below = _mm256_cmp_ps(stopBound, _mm256_add_ps(sum, _mm256_set1_ps(static_cast<float>(n - 1 - i))),
                                               _CMP_GT_OQ);
            const __m256i direction = _mm256_cmpeq_epi32(bits, zero) ^ _mm256_set1_epi32(-1);
            stop = _mm256_or_si256(stop, _mm256_and_si256(direction, _mm256_castps_si256(below)));
            if ((i & 7) == 7 && _mm256_movemask_epi8(stop) == -1)
                break;
        }
        const __m256 fraction = _mm256_div_ps(_mm256_cvtepi32_ps(agreeing), _mm256_set1_ps(static_cast<float>(n)));
        const __m256 fails = _mm256_or_ps(_mm256_castsi256_ps(stop),
                                          _mm256_cmp_ps(fraction, _mm256_set1_ps(rule.minFraction), _CMP_LT_OQ));
        alignas(32) float out[8];
        _mm256_store_ps(out, _mm256_andnot_ps(fails, _mm256_div_ps(sum, _mm256_set1_ps(static_cast<float>(n)))));
        std::copy_n(out, lanes, scores + first);
    }
}
#endif

// similarityOfSpread for count poses of one angle, into scores.
void similarityOfSpreadMany(const SpreadDirections &spread, const std::vector<TurnedFeature> &features,
                            const std::vector<int> &sectors, const float *xs, const float *ys, int count,
                            float earlyStopScore, const SimilarityRule &rule, float *scores)
{
#if defined(__x86_64__) || defined(__i386__)
    if (edgeAvx2() && !features.empty()) {
        similarityOfSpreadAvx2(spread, features, sectors, xs, ys, count, earlyStopScore, rule, scores);
        return;
    }
#endif
    for (int k = 0; k < count; ++k)
        scores[k] = similarityOfSpread(spread, features, sectors, xs[k], ys[k], earlyStopScore, rule);
}

// Every grid pose of every angle, scored as similarityOfSpread does. Each sector's agreement with the
// spread directions is laid out as bytes over a band of rows, and beside them a byte for each pixel
// without a direction in reach (a feature similarityOfSpread skips), so that a row of poses sums its
// features' bytes 8 poses at a time. The sums bound the exact score from above, and the early stop
// (which skipped features after the last one with a direction never check) from below: only poses
// that can reach both are scored exactly, so the scan finds what scoring every pose would.
// Whether any of count values (a multiple of 8) is not 0.
bool anyNonZero(const uint16_t *values, size_t count)
{
    size_t k = 0;
#if CV_SIMD128
    cv::v_uint16x8 any = cv::v_setzero_u16();
    for (; k + 8 <= count; k += 8)
        any = any | cv::v_load(values + k);
    if (cv::v_check_any(any != cv::v_setzero_u16()))
        return true;
#endif
    for (; k < count; ++k)
        if (values[k] != 0)
            return true;
    return false;
}

#if defined(__x86_64__) || defined(__i386__)
// A feature's bytes added to the sums of every grid row of a band (row g at g * rowStride in the map,
// g * span in the sums), sixteen poses at a time with AVX2, and while tracking, the skipped features
// counted as the scan's rows do.
__attribute__((target("avx2"))) void addBytesAvx2(const uint8_t *src0, const uint8_t *none0, size_t rowStride,
                                                  int grid, int span, int columns, uint16_t *sums, uint16_t *trail,
                                                  uint16_t *open, bool tracking)
{
    for (int g = 0; g < grid; ++g) {
        const uint8_t *src = src0 + static_cast<size_t>(g) * rowStride;
        const uint8_t *none = none0 + static_cast<size_t>(g) * rowStride;
        uint16_t *acc = sums + static_cast<size_t>(g) * span;
        uint16_t *after = trail + static_cast<size_t>(g) * span;
        uint16_t *still = open + static_cast<size_t>(g) * span;
        for (int k = 0; k < columns; k += 16) {
            const __m256i bytes = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(src + k)));
            __m256i *sum = reinterpret_cast<__m256i *>(acc + k);
            _mm256_storeu_si256(sum, _mm256_adds_epu16(_mm256_loadu_si256(sum), bytes));
            if (!tracking)
                continue;
            __m256i *stillAt = reinterpret_cast<__m256i *>(still + k);
            __m256i *afterAt = reinterpret_cast<__m256i *>(after + k);
            const __m256i counting = _mm256_and_si256(
                _mm256_loadu_si256(stillAt), _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(none + k))));
            _mm256_storeu_si256(afterAt, _mm256_adds_epu16(_mm256_loadu_si256(afterAt), counting));
            _mm256_storeu_si256(stillAt, counting);
        }
    }
}
#endif

} // namespace
} // namespace edgematch

namespace edgematch {

void planCoarse(EdgeTemplateMatcher::CoarsePlan &plan, const SimilarityRule &rule)
{
    const int step = plan.step;
    const int n = plan.angles.empty() ? 0 : static_cast<int>(plan.angles.front().turned.size());
    plan.n = n;
    int reach = 0;
    for (const CoarseAngle &a : plan.angles)
        for (size_t i = 0; i < a.dx.size(); ++i)
            reach = std::max({reach, std::abs(a.dx[i]), std::abs(a.dy[i]), a.dx[i] + 1, a.dy[i] + 1});
    plan.reach = reach;
    // Bytes per unit of agreement, rounded up, so that the sum of n features fits 16 bits and bounds
    // the exact sum (one unit spare for the float sums).
    plan.scale = std::clamp(65535 / std::max(1, n), 1, 255);
    plan.minAgreement = rule.minAgreement;
    const AgreementTable &agreements = agreementTable();
    for (int s = 0; s < kSectors; ++s)
        for (int half = 0; half < 2; ++half)
            for (int bits = 0; bits < 256; ++bits) {
                const float a = agreements[size_t(s)][size_t(half)][size_t(bits)];
                plan.bytes[size_t(half)][size_t(bits)][size_t(s)] =
                    a > rule.minAgreement ? static_cast<uint8_t>(std::min<double>(plan.scale, std::ceil(plan.scale * a)))
                                          : 0;
            }
    plan.shiftPad = (reach + 1 + step - 1) / step;
    plan.reads.assign(plan.angles.size(), {});
    for (size_t ai = 0; ai < plan.angles.size(); ++ai) {
        const CoarseAngle &a = plan.angles[ai];
        for (size_t i = 0; i < a.dx.size(); ++i) {
            CoarseReads r;
            for (int up = 0; up < 4; ++up) {
                if ((up & ~a.near[i]) != 0)
                    continue;
                const int dx = a.dx[i] + (up & 1), dy = a.dy[i] + (up >> 1);
                const int u = ((dx % step) + step) % step;
                r.at[size_t(r.count++)] = {u, (dx - u) / step + plan.shiftPad, dy};
            }
            plan.reads[ai].push_back(r);
        }
    }
}

// Every grid pose of every angle, scored as similarityOfSpread does. Each sector's agreement with the
// spread directions is laid out as bytes over a band of rows, and beside them a byte for each pixel
// without a direction in reach (a feature similarityOfSpread skips), so that a row of poses sums its
// features' bytes 8 poses at a time. The sums bound the exact score from above, and the early stop
// (which skipped features after the last one with a direction never check) from below: only poses
// that can reach both are scored exactly, so the scan finds what scoring every pose would.
CoarseScan scanCoarse(EdgeTemplateMatcher::CoarsePlan &plan, const SpreadDirections &spread, float stopScore,
                      float keepScore, const SimilarityRule &rule)
{
    const std::vector<CoarseAngle> &angles = plan.angles;
    const int step = plan.step;
    CoarseScan out;
    out.perAngle.resize(angles.size());
    const int w = spread.width, h = spread.height;
    if (angles.empty() || w <= 0 || h <= 0)
        return out;
    const int n = plan.n;
    const int reach = plan.reach;
    const int scale = plan.scale;
    const double keepBound = static_cast<double>(scale) * keepScore * n - 1.0;
    const double stopBound = static_cast<double>(scale) * stopScore * n - 1.0;
    // A map column k of residue u holds pixel k step + u - pad: the poses of a grid row read their
    // features' bytes side by side. The pad on the left and top keeps every read inside the map.
    const int shiftPad = plan.shiftPad;
    const int pad = shiftPad * step;
    const int columns = (w + step - 1) / step;
    const int cols = columns + shiftPad + (reach + step - 1) / step + 17;
    const std::vector<std::vector<CoarseReads>> &reads = plan.reads;
    const int gridRows = (h + step - 1) / step;
    // Bands several times the margin of rows they build for their neighbours.
    const int bandRows = std::max(8, (4 * reach + step - 1) / step);
    const int bands = (gridRows + bandRows - 1) / bandRows;
    std::vector<std::vector<QList<eMatchResult>>> found(static_cast<size_t>(bands),
                                                        std::vector<QList<eMatchResult>>(angles.size()));
    // Bands are worked in groups: first each band's byte maps, side by side, then the band's rows
    // for a few angles at a time, so that a level of few bands still keeps every thread busy.
    const int group = std::max(1, 2 * MatchWorkers::threads());
    // A level of one band (a close-up's) has its maps laid out by each thread for itself: the sums
    // read them in every thread, and read from another core's cache they took about half as long
    // again as the layout itself. Its angles go out in about a multiple of the threads' number of tasks,
    // so that each thread, once its maps are laid out, works an even share.
    const int threads = MatchWorkers::threads();
    const bool ownMaps = bands == 1 && threads > 1;
    const int angleCount = static_cast<int>(angles.size());
    const int tasks = threads * std::max(1, (angleCount + 2 * threads) / (4 * threads)); // about 4 angles each
    const int anglesPerTask = ownMaps ? (angleCount + tasks - 1) / tasks : 4;
    const int angleChunks = (angleCount + anglesPerTask - 1) / anglesPerTask;
    std::vector<float> bestOf(static_cast<size_t>(bands) * static_cast<size_t>(angleChunks), 0.0f);
    std::vector<CoarseBandMap> &maps = plan.maps;
    if (maps.size() < static_cast<size_t>(std::min(group, bands)))
        maps.resize(static_cast<size_t>(std::min(group, bands)));
    const auto mapSize = [&](const CoarseBandMap &bm) { return static_cast<size_t>(kSectors) * step * bm.rows * cols; };
    const auto missingSize = [&](const CoarseBandMap &bm) { return static_cast<size_t>(step) * bm.rows * cols; };
    const uint64_t scanNumber = nextStage();
    for (int first = 0; first < bands; first += group) {
        const int count = std::min(group, bands - first);
        // The bands' maps are laid out first, then filled a few rows at a time side by side.
        constexpr int kMapRows = 8;
        int mapTasks = 0;
        for (int g = 0; g < count; ++g) {
            CoarseBandMap &bm = maps[static_cast<size_t>(g)];
            const int band = first + g;
            bm.y0 = band * bandRows * step;
            bm.y1 = std::min(h, (band + 1) * bandRows * step); // grid rows y0 <= y < y1
            bm.top = bm.y0 - reach - 1;
            bm.rows = (bm.y1 - 1 + reach) - bm.top + 1;
            if (!ownMaps) {
                bm.map.assign(mapSize(bm), 0);
                bm.missing.assign(missingSize(bm), 1);
            }
            mapTasks = std::max(mapTasks, (bm.rows + kMapRows - 1) / kMapRows);
        }
        size_t mapPixels = 0;
        for (int g = 0; g < count; ++g)
            mapPixels += static_cast<size_t>(maps[static_cast<size_t>(g)].rows) * static_cast<size_t>(w);
        // Rows [firstRow, endRow) of a band's maps, into map and missing (zeros and ones so far).
        const auto fillRows = [&](const CoarseBandMap &bm, int firstRow, int endRow, uint8_t *map, uint8_t *missing) {
            std::vector<uint16_t> line(static_cast<size_t>(cols) * step);
            std::vector<uint8_t> lineMissing(line.size());
            {
                const int top = bm.top, rows = bm.rows;
                const auto at = [&](int layer, int r) { return (static_cast<size_t>(layer) * rows + r) * cols; };
                for (int r = firstRow; r < std::min(rows, endRow); ++r) {
                    // Outside the level a feature is skipped, as without a direction; just left of or
                    // above it, a pose's truncated position may still read column or row 0, so the
                    // bytes are those of that pixel, and the feature may be skipped.
                    const int py = top + r;
                    if (py < -1 || py >= h)
                        continue;
                    const uint16_t *mask = spread.mask.data() + static_cast<size_t>(std::max(0, py)) * w;
                    std::fill(line.begin(), line.end(), 0);
                    std::fill(lineMissing.begin(), lineMissing.end(), 1);
                    for (int px = -1; px < w; ++px) {
                        const size_t index = static_cast<size_t>(px + pad);
                        line[index] = mask[std::max(0, px)];
                        lineMissing[index] = px < 0 || py < 0 || line[index] == 0;
                    }
                    for (int u = 0; u < step; ++u) {
                        uint8_t *none = missing + at(u, r);
                        for (int k = 0; k < cols; ++k)
                            none[k] = k * step + u < static_cast<int>(line.size()) ? lineMissing[size_t(k * step + u)] : 1;
                        // The map is all zeros already: only pixels with a direction in reach
                        // are written.
                        uint8_t *layers = map + at(u, r);
                        const size_t layerStride = static_cast<size_t>(step) * rows * cols;
                        for (int k = 0, x = u; x < static_cast<int>(line.size()); ++k, x += step) {
                            const uint16_t bits = line[size_t(x)];
                            if (bits == 0)
                                continue;
                            // Every sector's byte at once: the larger of the two halves' bytes.
                            alignas(16) uint8_t sectorBytes[kSectors];
                            const uint8_t *lowBytes = plan.bytes[0][bits & 0xff].data();
                            const uint8_t *highBytes = plan.bytes[1][bits >> 8].data();
#if CV_SIMD128
                            cv::v_store_aligned(sectorBytes, cv::v_max(cv::v_load(lowBytes), cv::v_load(highBytes)));
#else
                            for (int sector = 0; sector < kSectors; ++sector)
                                sectorBytes[sector] = std::max(lowBytes[sector], highBytes[sector]);
#endif
                            for (int sector = 0; sector < kSectors; ++sector)
                                layers[sector * layerStride + k] = sectorBytes[sector];
                        }
                    }
                }
            }
        };
        const auto fill = [&](const cv::Range &range) {
            for (int task = range.start; task < range.end; ++task) {
                CoarseBandMap &bm = maps[static_cast<size_t>(task / mapTasks)];
                const int firstRow = (task % mapTasks) * kMapRows;
                fillRows(bm, firstRow, firstRow + kMapRows, bm.map.data(), bm.missing.data());
            }
        };
        // The maps of a small level are filled on this thread; those of a single band, by each
        // thread for itself as it starts on the band (below).
        if (!ownMaps) {
            if (mapPixels <= kSmallWork)
                fill(cv::Range(0, count * mapTasks));
            else
                forEachIndex(count * mapTasks, fill);
        }
        forEachIndex(count * angleChunks, [&](const cv::Range &range) {
            // A feature's bytes are added for all grid rows of the band at once, row g of the sums at
            // g * span: the work per feature is set up once for the band, not once per row.
            const int span = (columns + 15) / 16 * 16;
            std::vector<uint16_t> sums(static_cast<size_t>(bandRows) * span), trail(sums.size()), open(sums.size());
            std::vector<float> pendingX, pendingY, pendingScores;
            for (int task = range.start; task < range.end; ++task) {
                const CoarseBandMap &bm = maps[static_cast<size_t>(task / angleChunks)];
                const int band = first + task / angleChunks;
                const int chunk = task % angleChunks;
                const int y0 = bm.y0, y1 = bm.y1, top = bm.top, rows = bm.rows;
                const int grid = (y1 - y0 + step - 1) / step; // grid rows of the band
                const uint8_t *map = bm.map.data(), *missing = bm.missing.data();
                if (ownMaps) {
                    thread_local OwnBandMap own;
                    if (own.scan != scanNumber) {
                        own.map.assign(mapSize(bm), 0);
                        own.missing.assign(missingSize(bm), 1);
                        fillRows(bm, 0, bm.rows, own.map.data(), own.missing.data());
                        own.scan = scanNumber;
                    }
                    map = own.map.data();
                    missing = own.missing.data();
                }
                const auto at = [&](int layer, int r) { return (static_cast<size_t>(layer) * rows + r) * cols; };
                const size_t rowStride = static_cast<size_t>(step) * cols; // map rows between grid rows
                const size_t used = static_cast<size_t>(grid) * span;
                float best = 0.0f;
                const size_t aEnd = std::min(angles.size(), static_cast<size_t>(chunk + 1) * anglesPerTask);
                for (size_t ai = static_cast<size_t>(chunk) * anglesPerTask; ai < aEnd; ++ai) {
                    const CoarseAngle &a = angles[ai];
                    QList<eMatchResult> &list = found[size_t(band)][ai];
                    // Features in reverse order: the skipped features after the last one with a
                    // direction count in full. Columns past the grid's are closed from the start.
                    std::fill_n(sums.begin(), used, 0);
                    std::fill_n(trail.begin(), used, 0);
                    for (int g = 0; g < grid; ++g) {
                        uint16_t *still = open.data() + static_cast<size_t>(g) * span;
                        std::fill(still, still + columns, 1);
                        std::fill(still + columns, still + span, 0);
                    }
                    // Once no pose of the band has only skipped features behind it, the trailing
                    // counts stay as they are.
                    bool tracking = true;
                    for (int i = n - 1; i >= 0; --i) {
                        if (tracking && (n - 1 - i) % 4 == 3)
                            tracking = anyNonZero(open.data(), used);
                        const CoarseReads &r = reads[ai][size_t(i)];
                        // The bytes of grid row 0 for a read; row g lies g rows of the grid further.
                        const auto source = [&](const CoarseRead &read, const uint8_t *&src, const uint8_t *&none) {
                            const int row = y0 + read.dy - top;
                            src = map + at(a.sectors[size_t(i)] * step + read.u, row) + read.column;
                            none = missing + at(read.u, row) + read.column;
                        };
                        if (r.count == 1) {
                            const uint8_t *src0 = nullptr, *none0 = nullptr;
                            source(r.at[0], src0, none0);
#if defined(__x86_64__) || defined(__i386__)
                            if (edgeAvx2()) {
                                addBytesAvx2(src0, none0, rowStride, grid, span, columns, sums.data(), trail.data(),
                                             open.data(), tracking);
                                continue;
                            }
#endif
                            for (int g = 0; g < grid; ++g) {
                                const uint8_t *src = src0 + static_cast<size_t>(g) * rowStride;
                                const uint8_t *none = none0 + static_cast<size_t>(g) * rowStride;
                                uint16_t *acc = sums.data() + static_cast<size_t>(g) * span;
                                uint16_t *after = trail.data() + static_cast<size_t>(g) * span;
                                uint16_t *still = open.data() + static_cast<size_t>(g) * span;
                                if (!tracking) {
                                    for (int k = 0; k < columns; k += 8) {
#if CV_SIMD128
                                        cv::v_store(acc + k, cv::v_load(acc + k) + cv::v_load_expand(src + k));
#else
                                        for (int j = 0; j < 8; ++j)
                                            acc[k + j] = static_cast<uint16_t>(acc[k + j] + src[k + j]);
#endif
                                    }
                                    continue;
                                }
                                for (int k = 0; k < columns; k += 8) {
#if CV_SIMD128
                                    const cv::v_uint16x8 counting = cv::v_load(still + k) & cv::v_load_expand(none + k);
                                    cv::v_store(acc + k, cv::v_load(acc + k) + cv::v_load_expand(src + k));
                                    cv::v_store(after + k, cv::v_load(after + k) + counting);
                                    cv::v_store(still + k, counting);
#else
                                    for (int j = 0; j < 8; ++j) {
                                        acc[k + j] = static_cast<uint16_t>(acc[k + j] + src[k + j]);
                                        still[k + j] = static_cast<uint16_t>(still[k + j] & none[k + j]);
                                        after[k + j] = static_cast<uint16_t>(after[k + j] + still[k + j]);
                                    }
#endif
                                }
                            }
                            continue;
                        }
                        // Either pixel may be read: the larger byte, and skipped if either is.
                        std::array<const uint8_t *, 4> srcs {}, nones {};
                        for (int j = 0; j < r.count; ++j)
                            source(r.at[size_t(j)], srcs[size_t(j)], nones[size_t(j)]);
                        for (int g = 0; g < grid; ++g) {
                            const size_t shift = static_cast<size_t>(g) * rowStride;
                            uint16_t *acc = sums.data() + static_cast<size_t>(g) * span;
                            uint16_t *after = trail.data() + static_cast<size_t>(g) * span;
                            uint16_t *still = open.data() + static_cast<size_t>(g) * span;
                            int k = 0;
#if CV_SIMD128
                            for (; k < columns; k += 8) {
                                cv::v_uint16x8 byte = cv::v_load_expand(srcs[0] + shift + k);
                                cv::v_uint16x8 skipped = cv::v_load_expand(nones[0] + shift + k);
                                for (int j = 1; j < r.count; ++j) {
                                    byte = cv::v_max(byte, cv::v_load_expand(srcs[size_t(j)] + shift + k));
                                    skipped = skipped | cv::v_load_expand(nones[size_t(j)] + shift + k);
                                }
                                const cv::v_uint16x8 counting = cv::v_load(still + k) & skipped;
                                cv::v_store(acc + k, cv::v_load(acc + k) + byte);
                                cv::v_store(still + k, counting);
                                cv::v_store(after + k, cv::v_load(after + k) + counting);
                            }
#endif
                            for (; k < columns; ++k) {
                                uint8_t byte = 0, skipped = 0;
                                for (int j = 0; j < r.count; ++j) {
                                    byte = std::max(byte, srcs[size_t(j)][shift + k]);
                                    skipped |= nones[size_t(j)][shift + k];
                                }
                                acc[k] = static_cast<uint16_t>(acc[k] + byte);
                                still[k] = static_cast<uint16_t>(still[k] & skipped);
                                after[k] = static_cast<uint16_t>(after[k] + still[k]);
                            }
                        }
                    }
                    // The poses the bounds let through, scored exactly all at once.
                    pendingX.clear();
                    pendingY.clear();
                    for (int g = 0; g < grid; ++g) {
                        const int y = y0 + g * step;
                        const uint16_t *acc = sums.data() + static_cast<size_t>(g) * span;
                        const uint16_t *after = trail.data() + static_cast<size_t>(g) * span;
                        for (int k = 0; k < columns; ++k) {
                            const double sum = acc[k];
                            if (sum <= keepBound || sum + static_cast<double>(scale) * after[k] <= stopBound)
                                continue;
                            pendingX.push_back(static_cast<float>(k * step));
                            pendingY.push_back(static_cast<float>(y));
                        }
                    }
                    const int pending = static_cast<int>(pendingX.size());
                    pendingScores.resize(pendingX.size());
                    similarityOfSpreadMany(spread, a.turned, a.sectors, pendingX.data(), pendingY.data(), pending,
                                           stopScore, rule, pendingScores.data());
                    for (int k = 0; k < pending; ++k) {
                        const float score = pendingScores[size_t(k)];
                        best = std::max(best, score);
                        if (score > keepScore)
                            list.append({pendingX[size_t(k)], pendingY[size_t(k)], a.angle, score});
                    }
                }
                bestOf[static_cast<size_t>(band) * angleChunks + chunk] = best;
            }
        });
    }
    out.poses = static_cast<long long>(angles.size()) * gridRows * static_cast<long long>(columns);
    for (const float b : bestOf)
        out.best = std::max(out.best, b);
    for (int band = 0; band < bands; ++band) {
        for (size_t ai = 0; ai < angles.size(); ++ai)
            out.perAngle[ai].append(found[size_t(band)][ai]);
    }
    return out;
}

// The farthest any feature of a level lies from its centre, rounded up.
int featureReach(const TemplateLevel &level)
{
    float farthest = 0.0f;
    for (const EdgeFeature &f : level.features)
        farthest = std::max(farthest, std::hypot(f.x, f.y));
    return static_cast<int>(std::ceil(farthest));
}

CoarseGrid coarseGridOf(const TemplateLevel &templ)
{
    CoarseGrid grid;
    const int shorter = std::min(templ.width, templ.height);
    const int partStep = shorter >= 32 ? 4 : std::max(1, shorter / 8);
    // Each grid pose stands for the poses within the spread of its directions.
    grid.spreadRadius = std::max(1, partStep / 2);
    grid.step = 2 * grid.spreadRadius + 1;
    const int featureCount = static_cast<int>(templ.features.size());
    // A turn by half a step moves the farthest feature by one and a half times the spread's
    // reach: its nearer features still agree, and the placement below turns the grid pose
    // half a step either way. Finer steps found the same poses again, at up to twice the
    // cost of the whole search on a template of a few hundred features.
    float farthest = 0.0f;
    for (const EdgeFeature &f : templ.features)
        farthest = std::max(farthest, std::hypot(f.x, f.y));
    const int turnStep = farthest > 0.0f ? static_cast<int>(3.0f * grid.spreadRadius / farthest * 180.0f / kPi) : 0;
    grid.angleStep = std::clamp(turnStep, featureCount < 20 ? 10 : (featureCount < 60 ? 5 : 2), 10);
    return grid;
}

// Feature reads of a coarse scan of a level of that size: grid poses, angles and features.
double coarseScanWork(const TemplateLevel &templ, int width, int height)
{
    const CoarseGrid grid = coarseGridOf(templ);
    const double poses = std::ceil(width / double(grid.step)) * std::ceil(height / double(grid.step));
    return poses * (360 / grid.angleStep + 1) * static_cast<double>(templ.features.size());
}

void keepBest(QList<eMatchResult> &list, qsizetype count)
{
    if (list.size() <= count)
        return;
    std::partial_sort(list.begin(), list.begin() + count, list.end(), byScore);
    list.resize(count);
}

} // namespace edgematch

using namespace edgematch;

float EdgeTemplateMatcher::calculateSimilarity(const SearchLevel &searchLevel, const TemplateLevel &templateLevel,
                                               float x, float y, float angle, float earlyStopScore, int level,
                                               int topLevel)
{
    return similarityOf(viewOf(searchLevel), turnFeatures(templateLevel.features, angle), x, y, earlyStopScore,
                        ruleFor(level, topLevel));
}

namespace edgematch {
namespace {

// Highest score first, equal scores in their order: std::stable_sort by byScore, as a radix sort of
// the scores' bits for a long list.
void sortByScore(QList<eMatchResult> &list)
{
    const size_t n = static_cast<size_t>(list.size());
    if (n <= 256) {
        std::stable_sort(list.begin(), list.end(), byScore);
        return;
    }
    // Keys ascending as the scores descend (0 and -0 alike, as byScore has them).
    const auto keyOf = [](float score) {
        uint32_t bits;
        std::memcpy(&bits, &score, sizeof bits);
        if (score == 0.0f)
            bits = 0;
        return (bits & 0x80000000u) ? bits : ~(bits | 0x80000000u);
    };
    std::vector<eMatchResult> from(list.cbegin(), list.cend()), to(n);
    std::vector<uint32_t> keys(n), nextKeys(n);
    for (size_t i = 0; i < n; ++i)
        keys[i] = keyOf(from[i].score);
    for (int shift = 0; shift < 32; shift += 8) {
        size_t counts[257] = {};
        for (const uint32_t k : keys)
            ++counts[((k >> shift) & 0xff) + 1];
        if (std::find(counts + 1, counts + 257, n) != counts + 257)
            continue; // every key has this digit
        for (int d = 1; d <= 256; ++d)
            counts[d] += counts[d - 1];
        for (size_t i = 0; i < n; ++i) {
            const size_t at = counts[(keys[i] >> shift) & 0xff]++;
            to[at] = from[i];
            nextKeys[at] = keys[i];
        }
        from.swap(to);
        keys.swap(nextKeys);
    }
    std::copy(from.begin(), from.end(), list.begin());
}

} // namespace
} // namespace edgematch

void EdgeTemplateMatcher::preScreening(QList<eMatchResult> &candidates, float minDistance, int width, int height)
{
    sortByScore(candidates);
    if (candidates.isEmpty())
        return;
    // A level under 10 pixels would divide by zero.
    const float scaleX = static_cast<float>(std::max(1, width / 10));
    const float scaleY = static_cast<float>(std::max(1, height / 10));
    // The kept candidates by cells of the distance's reach: only those of the neighbouring cells can
    // lie near. Angles more than a full turn apart fold to a negative difference, which widens it.
    float lowest = candidates.first().angle, highest = lowest;
    for (const eMatchResult &c : std::as_const(candidates)) {
        lowest = std::min(lowest, c.angle);
        highest = std::max(highest, c.angle);
    }
    const float widest = minDistance + std::max(0.0f, (highest - lowest - 360.0f) / 30.0f);
    if (!(widest > 0.0f)) {
        candidates = {candidates.first()};
        return;
    }
    const float cellX = scaleX * widest, cellY = scaleY * widest;
    const auto cellOf = [&](float v, float cell) { return static_cast<long long>(std::floor(v / cell)); };
    const size_t count = static_cast<size_t>(candidates.size());
    std::vector<long long> cellXs(count), cellYs(count);
    long long lowX = std::numeric_limits<long long>::max(), highX = std::numeric_limits<long long>::min();
    long long lowY = lowX, highY = highX;
    for (size_t i = 0; i < count; ++i) {
        const eMatchResult &c = std::as_const(candidates)[qsizetype(i)];
        cellXs[i] = cellOf(c.x, cellX);
        cellYs[i] = cellOf(c.y, cellY);
        lowX = std::min(lowX, cellXs[i]);
        highX = std::max(highX, cellXs[i]);
        lowY = std::min(lowY, cellYs[i]);
        highY = std::max(highY, cellYs[i]);
    }
    // Each cell's kept candidates linked from its head; the cells in a grid with a border of one
    // where they span few more cells than there are candidates, else in a table of open addressing,
    // at most half full.
    const long long spanX = highX - lowX + 3, spanY = highY - lowY + 3;
    const bool dense = highX - lowX < (1 << 20) && highY - lowY < (1 << 20)
                       && spanX * spanY <= 4 * static_cast<long long>(count) + 64;
    const auto key = [](long long cx, long long cy) { return (cx << 32) ^ (cy & 0xffffffffLL); };
    size_t tableSize = 16;
    if (dense)
        tableSize = static_cast<size_t>(spanX * spanY);
    else
        while (tableSize < 2 * count)
            tableSize <<= 1;
    std::vector<long long> cellKeys(dense ? 0 : tableSize);
    std::vector<int> heads(tableSize, -1), next;
    next.reserve(count);
    const auto slotOf = [&](long long cx, long long cy) {
        if (dense)
            return static_cast<size_t>((cy - lowY + 1) * spanX + (cx - lowX + 1));
        const long long k = key(cx, cy);
        size_t i = static_cast<size_t>((static_cast<unsigned long long>(k) * 0x9E3779B97F4A7C15ull) >> 40) & (tableSize - 1);
        while (heads[i] >= 0 && cellKeys[i] != k)
            i = (i + 1) & (tableSize - 1);
        return i;
    };
    // The kept candidates' poses side by side, and which candidates they are.
    std::vector<float> keptX, keptY, keptAngle;
    std::vector<size_t> keptFrom;
    keptX.reserve(count);
    keptY.reserve(count);
    keptAngle.reserve(count);
    keptFrom.reserve(count);
    // A pose farther than the widened distance along x or y alone (with a margin for the division's
    // rounding) is not near: the other terms add at least the folded angles' least.
    const float farX = widest * scaleX * 1.001f, farY = widest * scaleY * 1.001f;
    // The candidate's own cell first: most candidates lie near one kept there.
    static constexpr int kOrder[9][2] = {{0, 0}, {-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    for (size_t i = 0; i < count; ++i) {
        const eMatchResult &p = std::as_const(candidates)[qsizetype(i)];
        const long long cx = cellXs[i], cy = cellYs[i];
        bool near = false;
        for (int c = 0; c < 9 && !near; ++c)
            for (int k = heads[slotOf(cx + kOrder[c][0], cy + kOrder[c][1])]; k >= 0; k = next[static_cast<size_t>(k)]) {
                const size_t q = static_cast<size_t>(k);
                const float dx = std::fabs(p.x - keptX[q]), dy = std::fabs(p.y - keptY[q]);
                if (dx > farX || dy > farY)
                    continue;
                float a = std::fabs(p.angle - keptAngle[q]);
                while (a > 180.0f)
                    a = 360.0f - a;
                if (dx / scaleX + dy / scaleY + a / 30.0f < minDistance) {
                    near = true;
                    break;
                }
            }
        if (!near) {
            const size_t slot = slotOf(cx, cy);
            if (!dense)
                cellKeys[slot] = key(cx, cy);
            next.push_back(heads[slot]);
            heads[slot] = static_cast<int>(keptFrom.size());
            keptX.push_back(p.x);
            keptY.push_back(p.y);
            keptAngle.push_back(p.angle);
            keptFrom.push_back(i);
        }
    }
    QList<eMatchResult> kept;
    kept.reserve(static_cast<qsizetype>(keptFrom.size()));
    for (const size_t i : keptFrom)
        kept.append(std::as_const(candidates)[qsizetype(i)]);
    candidates = kept;
}

// The level the search starts on, scanned whole on its grid and every angle; the candidates placed
// exactly on the level and screened.
QList<eMatchResult> EdgeTemplateMatcher::scanCoarsest(Search &search)
{
    const int lvl = search.start, start = search.start, topLevel = search.top;
    const float minScore = search.minScore;
    const LevelStage stage = levelStage(templatePyramid[lvl], search.gradients[static_cast<size_t>(lvl)], lvl, start);
    const TemplateLevel &templ = stage.templ;
    const LevelView level = stage.level;
    const SimilarityRule rule = stage.rule;
    const int screenWidth = stage.screenWidth, screenHeight = stage.screenHeight;
    QList<eMatchResult> found;
    const int shorter = std::min(templ.width, templ.height);
    const CoarseGrid grid = coarseGridOf(templ);
    const int spreadRadius = grid.spreadRadius;
    const int step = grid.step;
    const int featureCount = static_cast<int>(templ.features.size());
    const int angleStep = grid.angleStep;
    qDebug() << "顶层模式: 全图粗搜索 step=" << step << "angleStep=" << angleStep << "(短边" << shorter
             << "特征点" << featureCount << ")";
    // Half the template's weakest feature: a part under dimmer light still counts.
    float weakest = std::numeric_limits<float>::max();
    for (const EdgeFeature &f : templ.features)
        weakest = std::min(weakest, f.magnitude);
    const SpreadDirections spread =
        spreadDirections(level, templ.features.isEmpty() ? 1.0f : 0.5f * weakest, spreadRadius);
    // The turned features and their reads depend on the template level alone: worked out on
    // the first search of the level.
    if (!coarsePlan || coarsePlan->level != lvl || coarsePlan->minAgreement != rule.minAgreement) {
        coarsePlan = std::make_unique<CoarsePlan>();
        coarsePlan->level = lvl;
        coarsePlan->step = step;
        for (int angle = -180; angle <= 180; angle += angleStep) {
            CoarseAngle a;
            a.angle = static_cast<float>(angle);
            a.turned = turnFeatures(templ.features, a.angle);
            for (const TurnedFeature &f : a.turned) {
                a.sectors.push_back(sectorOf(f.rdx, f.rdy));
                a.dx.push_back(static_cast<int>(std::floor(f.ox)));
                a.dy.push_back(static_cast<int>(std::floor(f.oy)));
                const float fx = f.ox - std::floor(f.ox), fy = f.oy - std::floor(f.oy);
                a.near.push_back(static_cast<uint8_t>((fx > 0.996f ? 1 : 0) | (fy > 0.996f ? 2 : 0)));
            }
            coarsePlan->angles.push_back(std::move(a));
        }
        planCoarse(*coarsePlan, rule);
    }
    CoarseScan scan = scanCoarse(*coarsePlan, spread, 0.75f * minScore, 0.6f * minScore, rule);
    // Angles are joined in angle order.
    for (QList<eMatchResult> &list : scan.perAngle) {
        if (list.size() > kMaxScreened)
            keepBest(list, kMaxScreened);
        found.append(list);
    }
    const long long poses = scan.poses;
    const float best = scan.best;
    qDebug() << "顶层搜索统计:";
    qDebug() << "  总位姿数:" << poses;
    qDebug() << "  通过阈值位姿数:" << found.size();
    qDebug() << "  最高分:" << best;
    qDebug() << "  阈值:" << 0.8f * minScore;
    keepBest(found, kMaxScreened);
    preScreening(found, 1.0f, screenWidth, screenHeight);

    // The grid found each candidate within the spread and half an angle step of its pose: it
    // is placed there exactly, on the same level, before the level below (or the refinement,
    // when this is the only level) starts from it. Scored as on the finer levels, since the
    // scan's lenient rule ranks clutter too high for the cut below; on a single level as the
    // refinement scores, which the truncated pixels of a small template would start off.
    const SimilarityRule placing = ruleFor(lvl, lvl + 1);
    // The pre-screening merged grid poses up to a few pixels apart: on a close-up's full
    // size, where no local search follows, the placement reaches past the neighbouring grid
    // poses.
    const int reach = lvl == 0 && start < topLevel ? std::min(2 * spreadRadius, (kBlockSide - 1) / 2) : spreadRadius;
    const int angleReach = std::max(1, angleStep / 2);
    // Above the full size the level below searches 5 degrees either way in steps of 2: the
    // placement need not be finer.
    // A close-up's full size searched below the template's coarsest level is turned in the
    // steps of the levels above: the refinement walks the last degree.
    const bool closeUpFull = lvl == 0 && start < topLevel;
    const int placeStep = lvl > 0 || closeUpFull ? 2 : 1;
    const uint64_t placingStage = nextStage();
    forEachIndex(static_cast<int>(found.size()), [&](const cv::Range &r) {
        warmLevel(level, placingStage);
        for (int i = r.start; i < r.end; ++i) {
            eMatchResult &c = found[i];
            eMatchResult best {c.x, c.y, c.angle, 0.0f};
            const int cx = static_cast<int>(c.x), cy = static_cast<int>(c.y), side = 2 * reach + 1;
            float scores[kBlockSide * kBlockSide];
            std::vector<TurnedFeature> scratch;
            for (int da = -(angleReach / placeStep) * placeStep; da <= angleReach; da += placeStep) {
                const float angle = c.angle + static_cast<float>(da);
                const std::vector<TurnedFeature> &turned = turnedLevels->at(lvl, templ.features, angle, scratch);
                // A square that can no longer beat the best pose so far, or the threshold below
                // which the candidate goes, is not scored in full: the first best pose stays the
                // same, and so does whether the candidate goes.
                const float beat = std::max(best.score, 0.6f * minScore);
                if (lvl == 0)
                    similaritySubpixelBlock(level, turned, cx, cy, reach, scores, beat);
                else
                    similarityBlock(level, turned, cx, cy, reach, placing, scores, beat);
                for (int dy = -reach; dy <= reach; ++dy)
                    for (int dx = -reach; dx <= reach; ++dx) {
                        const int x = cx + dx, y = cy + dy;
                        if (x < 0 || y < 0 || x >= level.width || y >= level.height)
                            continue;
                        const float score = scores[(dy + reach) * side + dx + reach];
                        if (score > best.score)
                            best = {static_cast<float>(x), static_cast<float>(y), angle, score};
                    }
            }
            c = best;
        }
    });
    found.erase(std::remove_if(found.begin(), found.end(),
                               [&](const eMatchResult &c) { return !(c.score > 0.6f * minScore); }),
                found.end());
    preScreening(found, 1.0f, screenWidth, screenHeight);
    qDebug() << "  筛选后候选数:" << found.size();
    // Cut by the exact scores: the spread ones rank clutter too high.
    if (found.size() > 500) {
        keepBest(found, 500);
        qDebug() << "  截断后候选数:" << found.size();
    }
    return found;
}
