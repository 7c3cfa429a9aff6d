#include "EdgeTemplateMatcher.h"
#include "MatchWorkers.h"
#include "PictureFileCheck.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QPainter>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include <opencv2/core/hal/intrin.hpp>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

constexpr float kPi = 3.14159265358979f;

// A body over ranges (as cv::parallel_for_ calls it) for each index of [0, count) on the matcher's
// threads.
template <typename Body>
void forEachIndex(int count, const Body &body)
{
    MatchWorkers::run(count, [&](int i) { body(cv::Range(i, i + 1)); });
}

// Pre-screening compares each candidate with those kept: with a very low score threshold nearly every
// pose is a candidate, so only the best this many are screened.
constexpr qsizetype kMaxScreened = 20000;
// Fewest features a coarsest level may have.
constexpr qsizetype kMinCoarseFeatures = 12;
// Largest template whose hits are finished on its grey levels; larger ones hold edges enough to place
// their angle on the full size (its refinement follows a few hundred of them).
constexpr size_t kMaxGreyFitArea = 80 * 80;
// Samples of the grey fit, at most about (every stride-th pixel both ways).
constexpr double kGreyFitSamples = 2048.0;
// Feature reads (grid poses times angles times features) a close-up's coarse scan may cost on a level
// below the template's coarsest one.
constexpr double kCloseUpScanWork = 2.0e6;
// Shortest side of the half-size level on which a hit failing the full size is scored again.
constexpr int kMinRescueSide = 32;
// Share of the minimum a hit must reach on the full size to be scored again there.
constexpr float kRescueShare = 0.8f;
// The defect comparison raises a faint patch's contrast to the template's by at most this factor.
constexpr double kMaxDefectGain = 3.0;
// Pixels of work below which a stage is done on the calling thread: handing it to the matcher's
// threads and joining them cost about as much.
constexpr size_t kSmallWork = 2048;
// Frame pixels per thread of a match.
constexpr qint64 kPixelsPerThread = 2048;
// Largest level whose gradients each thread reads through before a stage's reads at features.
constexpr size_t kWarmPixels = 65536;
// How far the refinement may move a pose from where the full-size search placed it, in pixels.
constexpr float kRefineWalk = 2.0f;
// Features the refinement follows: a few hundred place a pose as well as all.
constexpr qsizetype kRefineFeatures = 256;
constexpr qsizetype kRefineFeaturesSmall = 64;
// Features on which a local search ranks its poses, and how many of the best it then scores with all.
constexpr qsizetype kLocalFeatures = 128;
constexpr size_t kLocalRescored = 6;

// A template feature turned to one angle: offset from the pose centre and unit direction.
struct TurnedFeature
{
    float ox, oy, rdx, rdy;
};

std::vector<TurnedFeature> turnFeatures(const QList<EdgeFeature> &features, float angle)
{
    const float radian = angle * kPi / 180.0f;
    const float c = std::cos(radian);
    const float s = std::sin(radian);
    const size_t n = static_cast<size_t>(features.size());
    std::vector<TurnedFeature> out(n);
    const EdgeFeature *in = features.constData();
    TurnedFeature *turned = out.data();
    for (size_t i = 0; i < n; ++i) {
        const EdgeFeature &f = in[i];
        turned[i] = {f.x * c - f.y * s, f.x * s + f.y * c, f.dx * c - f.dy * s, f.dx * s + f.dy * c};
    }
    return out;
}

// The gradient maps of a level as the scorers read them.
struct LevelView
{
    const float *gx = nullptr;
    const float *gy = nullptr;
    const float *magnitude = nullptr;
    int width = 0;
    int height = 0;
};

LevelView viewOf(const EdgeTemplateMatcher::SearchLevel &level)
{
    return {level.gx.constData(), level.gy.constData(), level.magnitude.constData(), level.width, level.height};
}

struct SimilarityRule
{
    float minMagnitude;
    float minAgreement;
    float minFraction;
};

SimilarityRule ruleFor(int level, int topLevel)
{
    return level == topLevel ? SimilarityRule {0.5f, 0.3f, 0.15f} : SimilarityRule {1.0f, 0.5f, 0.3f};
}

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

// similarityOf without an early stop for a square of poses around (cx, cy), side 2 radius + 1 (at
// most kBlockSide), row by row into scores. Each feature's pixel rows and columns are worked out
// once for the square, and a row of poses whose pixels lie side by side is scored four at a time,
// with the same operations and in the same feature order as one pose at a time.
constexpr int kBlockSide = 8;

// A level's maps, and per pose of a square the sum of agreements and the number of agreeing features.
struct BlockTally
{
    explicit BlockTally(const LevelView &search)
        : w(search.width), h(search.height), gxs(search.gx), gys(search.gy), mags(search.magnitude)
    {
    }
    const int w, h;
    const float *gxs, *gys, *mags;
    float sums[kBlockSide][kBlockSide] = {};
    int agreeing[kBlockSide][kBlockSide] = {};

    // Whether a pose of the square may still score above beat with the remaining features all
    // agreeing fully (and enough of them agreeing: a share of at least fraction). An agreement may
    // exceed 1 by a rounding, hence the margin.
    // fewest is fewestAgreeing(n, fraction).
    bool mayBeat(int side, int n, int remaining, float beat, int fewest) const
    {
        const float least = beat * n - 0.01f;
        for (int j = 0; j < side; ++j)
            for (int k = 0; k < side; ++k)
                if (sums[j][k] + static_cast<float>(remaining) >= least && agreeing[j][k] + remaining >= fewest)
                    return true;
        return false;
    }
};

// The fewest agreeing features m of n for which float(m) / n >= fraction (the share only grows with m).
int fewestAgreeing(int n, float fraction)
{
    int m = std::max(0, static_cast<int>(std::floor(fraction * static_cast<float>(n))) - 2);
    while (m <= n && !(static_cast<float>(m) / n >= fraction))
        ++m;
    return m;
}

#if defined(__x86_64__) || defined(__i386__)
const bool kCpuAvx2 = __builtin_cpu_supports("avx2");
// The one dispatch between the vector kernels and their scalar twins.
std::atomic<bool> gEdgeAvx2{kCpuAvx2};
inline bool edgeAvx2()
{
    return gEdgeAvx2.load(std::memory_order_relaxed);
}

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

void similarityBlock(const LevelView &search, const std::vector<TurnedFeature> &features,
                     int cx, int cy, int radius, const SimilarityRule &rule, float *scores, float beat = -1.0f)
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

// The coarsest level is scanned on a grid of several pixels, so a true pose is missed by up to half a
// step, and there the thin edges of a small level no longer line up with the features. The scan
// therefore reads, for each feature, the best direction found within half a step of its pixel:
// gradient directions quantised to 16 sectors of 22.5 degrees and spread as a bit mask.
constexpr int kSectors = 16;

int sectorOf(float dx, float dy)
{
    const float turn = std::atan2(dy, dx) + kPi; // 0 .. 2 pi
    return static_cast<int>(turn * (kSectors / (2.0f * kPi))) & (kSectors - 1);
}

// agreement[s][half][bits]: the best cosine between sector s and the sectors of 8 bits of a mask
// (-2 for no bits).
using AgreementTable = std::array<std::array<std::array<float, 256>, 2>, kSectors>;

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

struct SpreadDirections
{
    std::vector<uint16_t> mask; // bit k: a direction of sector k lies within the spread of the pixel
    int width = 0;
    int height = 0;
};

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

// The coarse scan over one angle's poses: the turned features, their sectors and pixel offsets.
struct CoarseAngle
{
    float angle = 0.0f;
    std::vector<TurnedFeature> turned;
    std::vector<int> sectors;
    std::vector<int> dx, dy; // floor of the offsets: a pose's pixel for x + ox >= 0
    // Bit 0 (1): the offset lies just under a whole pixel in x, so that x + ox rounds up to it for
    // some x; likewise in y.
    std::vector<uint8_t> near;
};

struct CoarseScan
{
    std::vector<QList<eMatchResult>> perAngle; // candidates of each angle, in row order
    float best = 0.0f;
    long long poses = 0;
};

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

// Where a feature reads in the byte maps: its floor offset, and the pixel after it where x + ox may
// round up.
struct CoarseRead
{
    int u, column, dy;
};
struct CoarseReads
{
    std::array<CoarseRead, 4> at;
    int count = 0;
};

// A number of its own for each parallel stage of a search, by which a thread knows what it has already
// prepared for the stage.
uint64_t nextStage()
{
    static std::atomic<uint64_t> stages {0};
    return ++stages;
}

// A thread's own copy of a band's byte maps, and the scan it was laid out for.
struct OwnBandMap
{
    std::vector<uint8_t> map, missing;
    uint64_t scan = 0;
};

// A band's byte maps (see scanCoarse), kept from one scan to the next.
struct CoarseBandMap
{
    std::vector<uint8_t> map, missing;
    int y0 = 0, y1 = 0, top = 0, rows = 0;
};

} // namespace

// What the coarse scan of a template level needs besides the frame, worked out once for the level:
// the turned features of every angle and where they read, and each sector's agreement bytes.
struct EdgeTemplateMatcher::CoarsePlan
{
    int level = -1;
    float minAgreement = 0.0f;
    int step = 1;
    std::vector<CoarseAngle> angles;
    int n = 0;
    int reach = 0;    // farthest pixel offset of a feature
    int shiftPad = 0; // map columns left of the level's first
    int scale = 1;    // bytes per unit of agreement
    // bytes[half][bits][sector]: a sector's agreement byte with the 8 bits of one half of a mask.
    std::array<std::array<std::array<uint8_t, kSectors>, 256>, 2> bytes {};
    std::vector<std::vector<CoarseReads>> reads;
    std::vector<CoarseBandMap> maps;
};

namespace {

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

// The agreement of a feature with the gradients interpolated between the four pixels from i00
// (weights ax, ay): whether it counts, and how much.
inline bool subpixelAgreement(const LevelView &search, size_t i00, float ax, float ay,
                              const TurnedFeature &f, float &agreement)
{
    const int w = search.width;
    const auto lerp = [&](const float *m) {
        return (1 - ax) * (1 - ay) * m[i00] + ax * (1 - ay) * m[i00 + 1] + (1 - ax) * ay * m[i00 + w]
               + ax * ay * m[i00 + w + 1];
    };
    const float m = lerp(search.magnitude);
    if (m < 1.0f)
        return false;
    const float gx = lerp(search.gx);
    const float gy = lerp(search.gy);
    const float norm = std::sqrt(gx * gx + gy * gy);
    if (norm < 1e-6f)
        return false;
    agreement = (gx * f.rdx + gy * f.rdy) / norm;
    return agreement > 0.7f;
}

// calculateSimilaritySubpixel on turned features. A pose that can no longer score above beat
// (its sum with every remaining feature agreeing fully, or too few features left to agree) gives
// 0 at once: callers keep only poses that score strictly higher, so they keep the same ones.
#if defined(__x86_64__) || defined(__i386__)
// A map's pixels at i and i + 1 for eight gathered i, each pair read as 64 bits.
__attribute__((target("avx2"))) inline void gatherPairsAvx2(const float *m, __m256i at, __m256 &left, __m256 &right)
{
    const long long *pairs = reinterpret_cast<const long long *>(m);
    const __m256 low = _mm256_castsi256_ps(_mm256_i32gather_epi64(pairs, _mm256_castsi256_si128(at), 4));
    const __m256 high = _mm256_castsi256_ps(_mm256_i32gather_epi64(pairs, _mm256_extracti128_si256(at, 1), 4));
    // low: a0 b0 a1 b1 | a2 b2 a3 b3, high: a4 b4 a5 b5 | a6 b6 a7 b7.
    const __m256 a = _mm256_shuffle_ps(low, high, _MM_SHUFFLE(2, 0, 2, 0)); // a0 a1 a4 a5 | a2 a3 a6 a7
    const __m256 b = _mm256_shuffle_ps(low, high, _MM_SHUFFLE(3, 1, 3, 1));
    left = _mm256_castpd_ps(_mm256_permute4x64_pd(_mm256_castps_pd(a), _MM_SHUFFLE(3, 1, 2, 0)));
    right = _mm256_castpd_ps(_mm256_permute4x64_pd(_mm256_castps_pd(b), _MM_SHUFFLE(3, 1, 2, 0)));
}

// Eight bilinear interpolations of a map at gathered pixels (the weights in subpixelAgreement's order).
__attribute__((target("avx2"))) inline __m256 pairLerpAvx2(const float *m, __m256i i00, __m256i i10, __m256 w00,
                                                           __m256 w01, __m256 w10, __m256 w11)
{
    __m256 m00, m01, m10, m11;
    gatherPairsAvx2(m, i00, m00, m01);
    gatherPairsAvx2(m, i10, m10, m11);
    return _mm256_add_ps(_mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(w00, m00), _mm256_mul_ps(w01, m01)),
                                       _mm256_mul_ps(w10, m10)),
                         _mm256_mul_ps(w11, m11));
}

// similaritySubpixelOf with the agreements of eight features at a time worked out with AVX2 (the same
// operations on each feature), then taken in order as one at a time would: the same score. The level
// must be at least 2 x 2.
__attribute__((target("avx2"))) float similaritySubpixelAvx2(const LevelView &search,
                                                             const std::vector<TurnedFeature> &features, float x,
                                                             float y, float beat)
{
    const int n = static_cast<int>(features.size());
    const float giveUp = beat * n - 0.01f;
    const int needed = (n + 1) / 2;
    float sum = 0.0f;
    int agreeing = 0;
    const __m256 one = _mm256_set1_ps(1.0f), tiny = _mm256_set1_ps(1e-6f), least = _mm256_set1_ps(0.7f);
    const __m256 vx = _mm256_set1_ps(x), vy = _mm256_set1_ps(y);
    const __m256i lastX = _mm256_set1_epi32(search.width - 2), lastY = _mm256_set1_epi32(search.height - 2);
    const __m256i zero = _mm256_setzero_si256(), vw = _mm256_set1_epi32(search.width);
    const __m256i fields = _mm256_setr_epi32(0, 4, 8, 12, 16, 20, 24, 28); // TurnedFeature is four floats
    alignas(32) float agreements[8];
    alignas(32) int taken[8];
    for (int i = 0; i < n; i += 8) {
        const int lanes = std::min(8, n - i);
        const float *base = &features[static_cast<size_t>(i)].ox;
        __m256 ox, oy, rdx, rdy;
        if (lanes == 8) {
            // Eight features of four floats, loaded two at a time and transposed.
            const __m256 r0 = _mm256_loadu_ps(base), r1 = _mm256_loadu_ps(base + 8);
            const __m256 r2 = _mm256_loadu_ps(base + 16), r3 = _mm256_loadu_ps(base + 24);
            const __m256 t0 = _mm256_unpacklo_ps(r0, r1), t1 = _mm256_unpackhi_ps(r0, r1);
            const __m256 t2 = _mm256_unpacklo_ps(r2, r3), t3 = _mm256_unpackhi_ps(r2, r3);
            // Features 0 2 4 6 | 1 3 5 7, put in order.
            const __m256i inOrder = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
            ox = _mm256_permutevar8x32_ps(_mm256_shuffle_ps(t0, t2, _MM_SHUFFLE(1, 0, 1, 0)), inOrder);
            oy = _mm256_permutevar8x32_ps(_mm256_shuffle_ps(t0, t2, _MM_SHUFFLE(3, 2, 3, 2)), inOrder);
            rdx = _mm256_permutevar8x32_ps(_mm256_shuffle_ps(t1, t3, _MM_SHUFFLE(1, 0, 1, 0)), inOrder);
            rdy = _mm256_permutevar8x32_ps(_mm256_shuffle_ps(t1, t3, _MM_SHUFFLE(3, 2, 3, 2)), inOrder);
        } else {
            // Lanes past the last feature read it again and are not taken.
            const __m256i order = _mm256_min_epi32(fields, _mm256_set1_epi32(4 * (lanes - 1)));
            ox = _mm256_i32gather_ps(base, order, 4);
            oy = _mm256_i32gather_ps(base + 1, order, 4);
            rdx = _mm256_i32gather_ps(base + 2, order, 4);
            rdy = _mm256_i32gather_ps(base + 3, order, 4);
        }
        const __m256 px = _mm256_add_ps(vx, ox);
        const __m256 py = _mm256_add_ps(vy, oy);
        const __m256 fx = _mm256_floor_ps(px), fy = _mm256_floor_ps(py);
        const __m256i x0 = _mm256_cvttps_epi32(fx), y0 = _mm256_cvttps_epi32(fy);
        const __m256i outside = _mm256_or_si256(_mm256_or_si256(_mm256_cmpgt_epi32(zero, x0), _mm256_cmpgt_epi32(zero, y0)),
                                                _mm256_or_si256(_mm256_cmpgt_epi32(x0, lastX), _mm256_cmpgt_epi32(y0, lastY)));
        // Pixels outside are read at the level's first instead, and not taken.
        const __m256i i00 = _mm256_andnot_si256(outside, _mm256_add_epi32(_mm256_mullo_epi32(y0, vw), x0));
        const __m256i i10 = _mm256_add_epi32(i00, vw);
        const __m256 ax = _mm256_sub_ps(px, fx), ay = _mm256_sub_ps(py, fy);
        const __m256 bx = _mm256_sub_ps(one, ax), by = _mm256_sub_ps(one, ay);
        const __m256 w00 = _mm256_mul_ps(bx, by), w01 = _mm256_mul_ps(ax, by), w10 = _mm256_mul_ps(bx, ay),
                     w11 = _mm256_mul_ps(ax, ay);
        const __m256 m = pairLerpAvx2(search.magnitude, i00, i10, w00, w01, w10, w11);
        const __m256 gx = pairLerpAvx2(search.gx, i00, i10, w00, w01, w10, w11);
        const __m256 gy = pairLerpAvx2(search.gy, i00, i10, w00, w01, w10, w11);
        const __m256 norm = _mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(gx, gx), _mm256_mul_ps(gy, gy)));
        const __m256 agreement = _mm256_div_ps(_mm256_add_ps(_mm256_mul_ps(gx, rdx), _mm256_mul_ps(gy, rdy)), norm);
        const __m256 agrees = _mm256_and_ps(
            _mm256_and_ps(_mm256_cmp_ps(m, one, _CMP_GE_OQ), _mm256_cmp_ps(norm, tiny, _CMP_GE_OQ)),
            _mm256_cmp_ps(agreement, least, _CMP_GT_OQ));
        _mm256_store_ps(agreements, agreement);
        _mm256_store_si256(reinterpret_cast<__m256i *>(taken),
                           _mm256_andnot_si256(outside, _mm256_castps_si256(agrees)));
        for (int k = 0; k < lanes; ++k) {
            if (beat >= 0.0f) {
                const int remaining = n - (i + k);
                if (sum + static_cast<float>(remaining) < giveUp || agreeing + remaining < needed)
                    return 0.0f;
            }
            if (taken[k]) {
                sum += agreements[k];
                ++agreeing;
            }
        }
    }
    if (agreeing < n * 0.5f)
        return 0.0f;
    return sum / n;
}
#endif

float similaritySubpixelOf(const LevelView &search, const std::vector<TurnedFeature> &features,
                           float x, float y, float beat)
{
    const int n = static_cast<int>(features.size());
    if (n == 0)
        return 0.0f;
#if defined(__x86_64__) || defined(__i386__)
    if (edgeAvx2() && search.width >= 2 && search.height >= 2)
        return similaritySubpixelAvx2(search, features, x, y, beat);
#endif
    const int width = search.width;
    const int height = search.height;
    // Margin for the float sums: an agreement may exceed 1 by a rounding.
    const float giveUp = beat * n - 0.01f;
    const int needed = (n + 1) / 2; // agreeing features for a score
    float sum = 0.0f;
    int agreeing = 0;
    for (int i = 0; i < n; ++i) {
        if (beat >= 0.0f) {
            const int remaining = n - i;
            if (sum + static_cast<float>(remaining) < giveUp || agreeing + remaining < needed)
                return 0.0f;
        }
        const TurnedFeature &f = features[static_cast<size_t>(i)];
        const float px = x + f.ox;
        const float py = y + f.oy;
        const int x0 = cvFloor(px);
        const int y0 = cvFloor(py);
        if (x0 < 0 || x0 + 1 >= width || y0 < 0 || y0 + 1 >= height)
            continue;
        float agreement = 0.0f;
        if (subpixelAgreement(search, static_cast<size_t>(y0) * width + static_cast<size_t>(x0), px - x0, py - y0, f,
                              agreement)) {
            sum += agreement;
            ++agreeing;
        }
    }
    if (agreeing < n * 0.5f)
        return 0.0f;
    return sum / n;
}

// similaritySubpixelOf (without giving up) for a square of poses around (cx, cy), as
// similarityBlock does: a row of poses whose pixels lie side by side is scored four at a time, with
// the same operations and in the same feature order as one pose at a time.
#if defined(__x86_64__) || defined(__i386__)
// Eight bilinear interpolations from p (the weights in the order of subpixelAgreement's).
__attribute__((target("avx2"))) inline __m256 lerpAvx2(const float *p, int w, __m256 w00, __m256 w01, __m256 w10,
                                                       __m256 w11)
{
    return _mm256_add_ps(_mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(w00, _mm256_loadu_ps(p)), _mm256_mul_ps(w01, _mm256_loadu_ps(p + 1))),
                                       _mm256_mul_ps(w10, _mm256_loadu_ps(p + w))),
                         _mm256_mul_ps(w11, _mm256_loadu_ps(p + w + 1)));
}

// The rows of similaritySubpixelBlock whose pixels lie side by side, eight poses at a time with AVX2
// (the same operations on each pose).
__attribute__((target("avx2"))) void subpixelRowsAvx2(BlockTally &t, const TurnedFeature &f, const float *pxs,
                                                      const int *cols, int cy, int radius, int side)
{
    const __m256 one = _mm256_set1_ps(1.0f), tiny = _mm256_set1_ps(1e-6f), least = _mm256_set1_ps(0.7f);
    const __m256 rdx = _mm256_set1_ps(f.rdx), rdy = _mm256_set1_ps(f.rdy);
    const __m256 ax = _mm256_sub_ps(_mm256_loadu_ps(pxs), _mm256_cvtepi32_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(cols))));
    const __m256 bx = _mm256_sub_ps(one, ax);
    const int w = t.w;
    for (int j = 0; j < side; ++j) {
        const float py = static_cast<float>(cy - radius + j) + f.oy;
        const int y0 = cvFloor(py);
        if (y0 < 0 || y0 + 1 >= t.h)
            continue;
        const float ay = py - y0;
        const __m256 vay = _mm256_set1_ps(ay), by = _mm256_sub_ps(one, vay);
        const __m256 w00 = _mm256_mul_ps(bx, by), w01 = _mm256_mul_ps(ax, by), w10 = _mm256_mul_ps(bx, vay),
                     w11 = _mm256_mul_ps(ax, vay);
        const size_t i00 = static_cast<size_t>(y0) * w + static_cast<size_t>(cols[0]);
        const __m256 m = lerpAvx2(t.mags + i00, w, w00, w01, w10, w11);
        const __m256 gx = lerpAvx2(t.gxs + i00, w, w00, w01, w10, w11);
        const __m256 gy = lerpAvx2(t.gys + i00, w, w00, w01, w10, w11);
        const __m256 norm = _mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(gx, gx), _mm256_mul_ps(gy, gy)));
        const __m256 agreement = _mm256_div_ps(_mm256_add_ps(_mm256_mul_ps(gx, rdx), _mm256_mul_ps(gy, rdy)), norm);
        const __m256 agrees = _mm256_and_ps(_mm256_and_ps(_mm256_cmp_ps(m, one, _CMP_GE_OQ), _mm256_cmp_ps(norm, tiny, _CMP_GE_OQ)),
                                            _mm256_cmp_ps(agreement, least, _CMP_GT_OQ));
        _mm256_storeu_ps(&t.sums[j][0], _mm256_add_ps(_mm256_loadu_ps(&t.sums[j][0]), _mm256_and_ps(agrees, agreement)));
        const __m256i count = _mm256_sub_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(&t.agreeing[j][0])),
                                               _mm256_castps_si256(agrees));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(&t.agreeing[j][0]), count);
    }
}
#endif

void similaritySubpixelBlock(const LevelView &search,
                             const std::vector<TurnedFeature> &features, int cx, int cy, int radius, float *scores,
                             float beat = -1.0f)
{
    const int side = 2 * radius + 1;
    const int n = static_cast<int>(features.size());
    BlockTally t(search);
    const int w = t.w, h = t.h;
    const int fewest = beat >= 0.0f ? fewestAgreeing(n, 0.5f) : 0;
    for (int i = 0; i < n; ++i) {
        if (beat >= 0.0f && i % 8 == 0 && i > 0 && !t.mayBeat(side, n, n - i, beat, fewest)) {
            std::fill_n(scores, side * side, 0.0f);
            return;
        }
        const TurnedFeature &f = features[static_cast<size_t>(i)];
        float pxs[kBlockSide];
        int cols[kBlockSide];
        for (int k = 0; k < kBlockSide; ++k) {
            pxs[k] = static_cast<float>(cx - radius + k) + f.ox;
            cols[k] = cvFloor(pxs[k]);
        }
        bool together = cols[0] >= 0 && cols[0] + kBlockSide + 1 <= w;
        for (int k = 1; k < kBlockSide && together; ++k)
            together = cols[k] == cols[0] + k;
#if defined(__x86_64__) || defined(__i386__)
        if (together && side > 4 && edgeAvx2()) {
            subpixelRowsAvx2(t, f, pxs, cols, cy, radius, side);
            continue;
        }
#endif
        for (int j = 0; j < side; ++j) {
            const float py = static_cast<float>(cy - radius + j) + f.oy;
            const int y0 = cvFloor(py);
            if (y0 < 0 || y0 + 1 >= h)
                continue;
            const float ay = py - y0;
            int k = 0;
#if CV_SIMD128
            if (together) {
                const cv::v_float32x4 one = cv::v_setall_f32(1.0f), vay = cv::v_setall_f32(ay);
                const cv::v_float32x4 by = one - vay;
                const cv::v_float32x4 rdx = cv::v_setall_f32(f.rdx), rdy = cv::v_setall_f32(f.rdy);
                const cv::v_float32x4 tiny = cv::v_setall_f32(1e-6f), least = cv::v_setall_f32(0.7f);
                const cv::v_float32x4 zero = cv::v_setzero_f32();
                for (; k < side; k += 4) {
                    const size_t i00 = static_cast<size_t>(y0) * w + static_cast<size_t>(cols[0] + k);
                    const cv::v_float32x4 ax = cv::v_load(pxs + k) - cv::v_cvt_f32(cv::v_load(cols + k));
                    const cv::v_float32x4 bx = one - ax;
                    const cv::v_float32x4 w00 = bx * by, w01 = ax * by, w10 = bx * vay, w11 = ax * vay;
                    const auto lerp = [&](const float *m) {
                        return w00 * cv::v_load(m + i00) + w01 * cv::v_load(m + i00 + 1) + w10 * cv::v_load(m + i00 + w)
                               + w11 * cv::v_load(m + i00 + w + 1);
                    };
                    const cv::v_float32x4 m = lerp(t.mags);
                    const cv::v_float32x4 gx = lerp(t.gxs);
                    const cv::v_float32x4 gy = lerp(t.gys);
                    const cv::v_float32x4 norm = cv::v_sqrt(gx * gx + gy * gy);
                    const cv::v_float32x4 agreement = (gx * rdx + gy * rdy) / norm;
                    const cv::v_float32x4 agrees = (m >= one) & (norm >= tiny) & (agreement > least);
                    cv::v_store(&t.sums[j][k], cv::v_load(&t.sums[j][k]) + cv::v_select(agrees, agreement, zero));
                    cv::v_store(&t.agreeing[j][k], cv::v_load(&t.agreeing[j][k]) - cv::v_reinterpret_as_s32(agrees));
                }
            }
#endif
            for (; k < side; ++k) {
                const int x0 = cols[k];
                if (x0 < 0 || x0 + 1 >= w)
                    continue;
                float agreement = 0.0f;
                if (subpixelAgreement(search, static_cast<size_t>(y0) * w + static_cast<size_t>(x0), pxs[k] - x0, ay,
                                      f, agreement)) {
                    t.sums[j][k] += agreement;
                    ++t.agreeing[j][k];
                }
            }
        }
    }
    for (int j = 0; j < side; ++j)
        for (int k = 0; k < side; ++k)
            scores[j * side + k] = n == 0 || t.agreeing[j][k] < n * 0.5f ? 0.0f : t.sums[j][k] / n;
}

// Half the size (integer division) as the mean of each 2 x 2 block: the pyramid of the template, of
// the search image and of a compared patch. An odd last row or column is left out, so that every
// pixel of a level lies exactly under its four of the level below.
cv::Mat halved(const cv::Mat &image)
{
    const int w = image.cols / 2, h = image.rows / 2;
    cv::Mat out(h, w, CV_8UC1);
    if (w > 0 && h > 0)
        cv::resize(image(cv::Rect(0, 0, 2 * w, 2 * h)), out, out.size(), 0, 0, cv::INTER_AREA);
    return out;
}

// A small level's gradients fetched into this thread's cache once, on its first task of a stage:
// the stage's reads at the features of its poses then find them there, where another thread wrote
// them. Larger levels are read near each candidate only.
void warmLevel(const LevelView &level, uint64_t stage)
{
    thread_local uint64_t warmedFor = 0;
    const size_t count = static_cast<size_t>(level.width) * static_cast<size_t>(std::max(0, level.height));
    if (warmedFor == stage || count > kWarmPixels)
        return;
    warmedFor = stage;
    constexpr size_t kLine = 64 / sizeof(float);
    for (const float *values : {level.gx, level.gy, level.magnitude})
        for (size_t i = 0; i < count; i += kLine)
            __builtin_prefetch(values + i, 0, 3);
}

QImage imageOf(const cv::Mat &grey)
{
    return QImage(grey.data, grey.cols, grey.rows, static_cast<qsizetype>(grey.step), QImage::Format_Grayscale8);
}

// A level's gradient maps (as computeGradients gives them), worked out by tiles where a search reads
// them: the finer levels of a large frame are read only around the candidates. The maps live in the
// matcher's storage from call to call (fresh pages cost more than the tiles on a large frame), left
// uninitialised, so only the tiles ever worked out take memory.
class LazyGradients
{
public:
    static constexpr int kTile = 32;

    void reset(const cv::Mat &grey, EdgeTemplateMatcher::MapStorage &storage)
    {
        image = grey;
        w = grey.cols;
        h = grey.rows;
        const size_t count = static_cast<size_t>(w) * static_cast<size_t>(h);
        if (storage.capacity < 3 * count) {
            storage.values = std::make_unique_for_overwrite<float[]>(3 * count);
            storage.capacity = 3 * count;
        }
        gx = storage.values.get();
        gy = gx + count;
        mag = gy + count;
        tilesX = (w + kTile - 1) / kTile;
        tilesY = (h + kTile - 1) / kTile;
        ready.assign(static_cast<size_t>(tilesX) * static_cast<size_t>(tilesY), 0);
        nonZero = 0;
        largest = 0.0f;
    }

    LevelView view() const { return {gx, gy, mag, w, h}; }

    void computeAll() { ensure({cv::Rect(0, 0, w, h)}); }

    // Every pixel of the boxes (clipped to the level) has its gradients afterwards. The missing tiles
    // of a row of tiles are worked out as runs side by side.
    void ensure(const std::vector<cv::Rect> &boxes)
    {
        std::vector<uint8_t> wanted(ready.size(), 0);
        bool any = false;
        for (const cv::Rect &box : boxes) {
            const cv::Rect r = box & cv::Rect(0, 0, w, h);
            if (r.empty())
                continue;
            for (int ty = r.y / kTile; ty <= (r.y + r.height - 1) / kTile; ++ty)
                for (int tx = r.x / kTile; tx <= (r.x + r.width - 1) / kTile; ++tx) {
                    const size_t t = static_cast<size_t>(ty) * tilesX + tx;
                    if (!ready[t]) {
                        wanted[t] = 1;
                        any = true;
                    }
                }
        }
        if (!any)
            return;
        std::vector<cv::Rect> runs;
        for (int ty = 0; ty < tilesY; ++ty)
            for (int tx = 0; tx < tilesX;) {
                const size_t t = static_cast<size_t>(ty) * tilesX + tx;
                if (!wanted[t]) {
                    ++tx;
                    continue;
                }
                int end = tx;
                while (end < tilesX && wanted[static_cast<size_t>(ty) * tilesX + end]) {
                    ready[static_cast<size_t>(ty) * tilesX + end] = 1;
                    ++end;
                }
                const int x0 = tx * kTile, y0 = ty * kTile;
                runs.emplace_back(x0, y0, std::min(end * kTile, w) - x0, std::min(kTile, h - y0));
                tx = end;
            }
        std::vector<int> counts(runs.size(), 0);
        std::vector<float> maxima(runs.size(), 0.0f);
        const auto work = [&](const cv::Range &range) {
            for (int i = range.start; i < range.end; ++i)
                computeRun(runs[static_cast<size_t>(i)], counts[static_cast<size_t>(i)], maxima[static_cast<size_t>(i)]);
        };
        // A single run, or runs of a couple of thousand pixels, are worked out on this thread: handing
        // them to the pool cost about as much as the work.
        size_t pixels = 0;
        for (const cv::Rect &r : runs)
            pixels += static_cast<size_t>(r.area());
        if (runs.size() == 1 || pixels <= kSmallWork)
            work(cv::Range(0, static_cast<int>(runs.size())));
        else
            forEachIndex(static_cast<int>(runs.size()), work);
        for (size_t i = 0; i < runs.size(); ++i) {
            nonZero += counts[i];
            largest = std::max(largest, maxima[i]);
        }
    }

    long long nonZero = 0; // over the tiles worked out so far
    float largest = 0.0f;

private:
    // The 3 x 3 Sobel derivatives and their magnitude over a run, as cv::Sobel and cv::magnitude give
    // them (the sums are small integers, exact in floats), without their set-up per call, which
    // outweighed a tile's own work. The level's border pixels stay 0.
    void computeRun(const cv::Rect &r, int &count, float &maximum) const
    {
        count = 0;
        maximum = 0.0f;
        for (int y = r.y; y < r.y + r.height; ++y) {
            float *ox = gx + static_cast<size_t>(y) * w, *oy = gy + static_cast<size_t>(y) * w;
            float *om = mag + static_cast<size_t>(y) * w;
            if (w < 3 || h < 3 || y == 0 || y == h - 1) {
                std::fill(ox + r.x, ox + r.x + r.width, 0.0f);
                std::fill(oy + r.x, oy + r.x + r.width, 0.0f);
                std::fill(om + r.x, om + r.x + r.width, 0.0f);
                continue;
            }
            const uchar *a = image.ptr<uchar>(y - 1), *b = image.ptr<uchar>(y), *c = image.ptr<uchar>(y + 1);
            int x = r.x;
            const int end = r.x + r.width;
            if (x == 0) {
                ox[0] = oy[0] = om[0] = 0.0f;
                ++x;
            }
            const int inner = std::min(end, w - 1); // pixels x < inner have both neighbours
#if CV_SIMD128
            const cv::v_float32x4 zero = cv::v_setzero_f32();
            cv::v_float32x4 top = zero;
            cv::v_int32x4 nonZero = cv::v_setzero_s32();
            for (; x + 9 <= w && x + 8 <= inner; x += 8) {
                const auto at = [](const uchar *row) { return cv::v_reinterpret_as_s16(cv::v_load_expand(row)); };
                const cv::v_int16x8 a0 = at(a + x - 1), a1 = at(a + x), a2 = at(a + x + 1);
                const cv::v_int16x8 b0 = at(b + x - 1), b2 = at(b + x + 1);
                const cv::v_int16x8 c0 = at(c + x - 1), c1 = at(c + x), c2 = at(c + x + 1);
                const cv::v_int16x8 dx = (a2 - a0) + ((b2 - b0) << 1) + (c2 - c0);
                const cv::v_int16x8 dy = (c0 + (c1 << 1) + c2) - (a0 + (a1 << 1) + a2);
                cv::v_int32x4 dx0, dx1, dy0, dy1;
                cv::v_expand(dx, dx0, dx1);
                cv::v_expand(dy, dy0, dy1);
                const cv::v_float32x4 fx0 = cv::v_cvt_f32(dx0), fx1 = cv::v_cvt_f32(dx1);
                const cv::v_float32x4 fy0 = cv::v_cvt_f32(dy0), fy1 = cv::v_cvt_f32(dy1);
                const cv::v_float32x4 m0 = cv::v_sqrt(fx0 * fx0 + fy0 * fy0), m1 = cv::v_sqrt(fx1 * fx1 + fy1 * fy1);
                cv::v_store(ox + x, fx0);
                cv::v_store(ox + x + 4, fx1);
                cv::v_store(oy + x, fy0);
                cv::v_store(oy + x + 4, fy1);
                cv::v_store(om + x, m0);
                cv::v_store(om + x + 4, m1);
                top = cv::v_max(top, cv::v_max(m0, m1));
                nonZero = nonZero - cv::v_reinterpret_as_s32(m0 != zero) - cv::v_reinterpret_as_s32(m1 != zero);
            }
            count += cv::v_reduce_sum(nonZero);
            maximum = std::max(maximum, cv::v_reduce_max(top));
#endif
            for (; x < inner; ++x) {
                const int dx = (a[x + 1] - a[x - 1]) + 2 * (b[x + 1] - b[x - 1]) + (c[x + 1] - c[x - 1]);
                const int dy = (c[x - 1] + 2 * c[x] + c[x + 1]) - (a[x - 1] + 2 * a[x] + a[x + 1]);
                const float fx = static_cast<float>(dx), fy = static_cast<float>(dy);
                const float m = std::sqrt(fx * fx + fy * fy);
                ox[x] = fx;
                oy[x] = fy;
                om[x] = m;
                count += m != 0.0f;
                maximum = std::max(maximum, m);
            }
            for (; x < end; ++x)
                ox[x] = oy[x] = om[x] = 0.0f;
        }
    }

    cv::Mat image;
    int w = 0, h = 0, tilesX = 0, tilesY = 0;
    float *gx = nullptr, *gy = nullptr, *mag = nullptr;
    std::vector<uint8_t> ready;
};

// The farthest any feature of a level lies from its centre, rounded up.
int featureReach(const TemplateLevel &level)
{
    float farthest = 0.0f;
    for (const EdgeFeature &f : level.features)
        farthest = std::max(farthest, std::hypot(f.x, f.y));
    return static_cast<int>(std::ceil(farthest));
}

// The coarse scan's grid on a level: its step, the spread that each grid pose stands for, and the
// angle step.
struct CoarseGrid
{
    int step = 1;
    int spreadRadius = 1;
    int angleStep = 10;
};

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

// A function object, so that the sorts call it inline.
constexpr auto byScore = [](const eMatchResult &a, const eMatchResult &b) { return a.score > b.score; };

void keepBest(QList<eMatchResult> &list, qsizetype count)
{
    if (list.size() <= count)
        return;
    std::partial_sort(list.begin(), list.begin() + count, list.end(), byScore);
    list.resize(count);
}

cv::Mat grayMatOf(const QImage &gray)
{
    return cv::Mat(gray.height(), gray.width(), CV_8UC1, const_cast<uchar *>(gray.constBits()),
                   static_cast<size_t>(gray.bytesPerLine()));
}

} // namespace

EdgeTemplateMatcher::SearchLevel &EdgeTemplateMatcher::SearchLevel::operator=(SearchLevel &&other) noexcept
{
    gx = std::move(other.gx);
    gy = std::move(other.gy);
    magnitude = std::move(other.magnitude);
    width = other.width;
    height = other.height;
    return *this;
}

EdgeTemplateMatcher::EdgeTemplateMatcher() = default;

bool EdgeTemplateMatcher::setVectorKernels(bool on)
{
#if defined(__x86_64__) || defined(__i386__)
    gEdgeAvx2.store(on && kCpuAvx2, std::memory_order_relaxed);
    return !on || kCpuAvx2;
#else
    return !on;
#endif
}

bool EdgeTemplateMatcher::vectorKernels()
{
#if defined(__x86_64__) || defined(__i386__)
    return edgeAvx2();
#else
    return false;
#endif
}
EdgeTemplateMatcher::~EdgeTemplateMatcher() = default;

void EdgeTemplateMatcher::setSourcePath(QString path)
{
    sourcePath = path;
}

QImage EdgeTemplateMatcher::buildPyramid(const QImage &image, int)
{
    return image.scaled(image.width() / 2, image.height() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void EdgeTemplateMatcher::showImageScaled(const QString &, const cv::Mat &, int, int)
{
}

void EdgeTemplateMatcher::computeGradients(const QImage &image, QList<float> &gx, QList<float> &gy,
                                           QList<float> &magnitude)
{
    const QImage gray = image.format() == QImage::Format_Grayscale8 ? image
                                                                    : image.convertToFormat(QImage::Format_Grayscale8);
    const int width = gray.width();
    const int height = gray.height();
    const qsizetype count = static_cast<qsizetype>(width) * height;
    gx.resize(count);
    gy.resize(count);
    magnitude.resize(count);
    float *outX = gx.data();
    float *outY = gy.data();
    float *outM = magnitude.data();
    if (width < 3 || height < 3) {
        std::fill_n(outX, count, 0.0f);
        std::fill_n(outY, count, 0.0f);
        std::fill_n(outM, count, 0.0f);
        return;
    }
    // Stripes of rows side by side: a filter on a stripe reads its neighbour rows from the whole
    // image, so the maps are those of one pass and do not depend on the thread count.
    const cv::Mat src = grayMatOf(gray);
    cv::Mat mx(height, width, CV_32F, outX);
    cv::Mat my(height, width, CV_32F, outY);
    cv::Mat mm(height, width, CV_32F, outM);
    cv::parallel_for_(cv::Range(0, height), [&](const cv::Range &range) {
        const cv::Mat stripe = src.rowRange(range.start, range.end);
        cv::Mat sx = mx.rowRange(range.start, range.end);
        cv::Mat sy = my.rowRange(range.start, range.end);
        cv::Mat sm = mm.rowRange(range.start, range.end);
        cv::Sobel(stripe, sx, CV_32F, 1, 0, 3);
        cv::Sobel(stripe, sy, CV_32F, 0, 1, 3);
        // Border pixels have no full neighbourhood: they stay 0.
        for (cv::Mat *m : {&sx, &sy}) {
            m->col(0).setTo(0);
            m->col(width - 1).setTo(0);
        }
        if (range.start == 0) {
            sx.row(0).setTo(0);
            sy.row(0).setTo(0);
        }
        if (range.end == height) {
            sx.row(sx.rows - 1).setTo(0);
            sy.row(sy.rows - 1).setTo(0);
        }
        cv::magnitude(sx, sy, sm);
    }, std::max(1.0, height / 64.0));
}

QList<EdgeFeature> EdgeTemplateMatcher::selectBestFeatures(const QList<float> &gx, const QList<float> &gy,
                                                           const QList<float> &magnitude, int width, int height,
                                                           float gamma, const QPointF &center, int level,
                                                           float maxMagnitude)
{
    const int radius = std::min(1, std::min(width, height) / 4);
    qDebug() << "使用的领域半径：" << radius;
    const float factor = level == 0 ? 0.25f : 0.2f;
    const float low = level == 0 ? 60.0f : 40.0f;
    const float high = level == 0 ? 120.0f : 100.0f;
    const float threshold = std::max(low, std::min(high, maxMagnitude * factor));
    qDebug() << "第" << level << "层 最大幅值:" << maxMagnitude << "动态阈值:" << threshold;

    struct ScorePoint
    {
        int x;
        int y;
        float score;
    };
    const float cx = static_cast<float>(center.x());
    const float cy = static_cast<float>(center.y());
    const float farthest = std::max(1.0f, std::sqrt(cx * cx + cy * cy));
    std::vector<ScorePoint> candidates;
    for (int y = radius; y < height - radius; ++y) {
        for (int x = radius; x < width - radius; ++x) {
            const float m = magnitude[y * width + x];
            if (m < threshold)
                continue;
            float neighbours = 0.0f;
            for (int ny = y - radius; ny <= y + radius; ++ny)
                for (int nx = x - radius; nx <= x + radius; ++nx) {
                    if (nx == x && ny == y)
                        continue;
                    const float other = magnitude[ny * width + nx];
                    if (other > 0.0f)
                        neighbours += 1.0f / other;
                }
            const float distance = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
            candidates.push_back({x, y, (1.0f + 0.15f * distance / farthest) * (m + neighbours)});
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const ScorePoint &a, const ScorePoint &b) { return a.score > b.score; });
    const int levelCap = level == 0 ? 1500 : (level == 1 ? 800 : 400);
    const int cap = std::min(levelCap, static_cast<int>((1.0f - gamma) * static_cast<float>(candidates.size())));

    QList<EdgeFeature> features;
    std::vector<uchar> used(static_cast<size_t>(std::max(0, width * height)), 0);
    for (const ScorePoint &p : candidates) {
        if (features.size() >= cap)
            break;
        if (used[static_cast<size_t>(p.y * width + p.x)])
            continue;
        const int index = p.y * width + p.x;
        const float n = std::sqrt(gx[index] * gx[index] + gy[index] * gy[index]);
        EdgeFeature f;
        f.x = p.x - cx;
        f.y = p.y - cy;
        f.dx = n > 0 ? gx[index] / n : gx[index];
        f.dy = n > 0 ? gy[index] / n : gy[index];
        f.magnitude = magnitude[index];
        features.append(f);
        for (int ny = std::max(0, p.y - radius); ny <= std::min(height - 1, p.y + radius); ++ny)
            for (int nx = std::max(0, p.x - radius); nx <= std::min(width - 1, p.x + radius); ++nx)
                used[static_cast<size_t>(ny * width + nx)] = 1;
    }
    qDebug() << "第" << level << "层 最终特征点数:" << features.size() << "(上限" << cap << ")";
    return features;
}

bool EdgeTemplateMatcher::createTemplate(const QImage &templateImage, float gamma)
{
    templatePyramid.clear();
    coarsePlan.reset();
    greyFits.reset();
    turnedLevels.reset();
    QImage gray = templateImage.convertToFormat(QImage::Format_Grayscale8);
    templateCenter = QPointF(gray.width() * 0.5, gray.height() * 0.5);
    templateFullGray = grayMatOf(gray).clone();

    const int area = gray.width() * gray.height();
    int raw = 1;
    if (area > 1024) {
        int k = 1;
        while ((area >> (2 * (k - 1))) > 4099)
            ++k;
        raw = k + 1;
    }
    numLevels = std::clamp(raw, 3, 6);
    qDebug() << "动态计算金字塔层数:" << numLevels;
    qDebug() << "=== [createTemplate] 开始 ===";
    qDebug() << "原始模板尺寸:" << gray.width() << "x" << gray.height();
    qDebug() << "模板中心:" << templateCenter;
    qDebug() << "金字塔层数:" << numLevels;
    qDebug() << "稀疏因子 gamma:" << gamma;

    QList<QImage> levelImages;
    for (int j = 0; j < numLevels; ++j) {
        qDebug() << "\n--- 金字塔第" << j << "层 ---";
        qDebug() << "当前层尺寸:" << gray.width() << "x" << gray.height();
        QList<float> gx, gy, magnitude;
        computeGradients(gray, gx, gy, magnitude);
        int nonZero = 0;
        float maxMagnitude = 0.0f;
        for (float m : std::as_const(magnitude)) {
            if (m > 0)
                ++nonZero;
            maxMagnitude = std::max(maxMagnitude, m);
        }
        qDebug() << "非零梯度点数:" << nonZero << "最大梯度幅值:" << maxMagnitude;
        const QPointF center(gray.width() * 0.5, gray.height() * 0.5);
        TemplateLevel level;
        level.features = selectBestFeatures(gx, gy, magnitude, gray.width(), gray.height(), gamma, center, j,
                                            maxMagnitude);
        level.width = gray.width();
        level.height = gray.height();
        if (level.features.isEmpty() && j > 0) {
            numLevels = j;
            break;
        }
        templatePyramid.append(level);
        levelImages.append(gray);
        if (j < numLevels - 1)
            gray = imageOf(halved(grayMatOf(gray))).copy();
    }
    // A coarsest level with only a few features scores thousands of chance poses near 1 and keeps a
    // random 200 of them: such levels are dropped, even below the usual level count.
    while (templatePyramid.size() > 1 && templatePyramid.last().features.size() < kMinCoarseFeatures) {
        templatePyramid.removeLast();
        levelImages.removeLast();
        gray = levelImages.last();
    }
    numLevels = static_cast<int>(templatePyramid.size());
    templateGray = gray.isNull() ? cv::Mat() : grayMatOf(gray).clone();
    defectReference = templateGray.empty() ? nullptr : std::make_unique<DefectReference>(templateGray);
    qDebug() << "\n=== [createTemplate] 完成 ===";
    for (int i = 0; i < templatePyramid.size(); ++i)
        qDebug() << "第" << i << "层: 尺寸" << templatePyramid[i].width << "x" << templatePyramid[i].height << "特征点"
                 << templatePyramid[i].features.size() << "个";
    return true;
}

QImage EdgeTemplateMatcher::visualizeFeatures(const QImage &image)
{
    if (templatePyramid.isEmpty())
        return image.copy();
    QImage canvas = image.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::red, 2));
    for (const EdgeFeature &f : templatePyramid.first().features)
        painter.drawEllipse(QRectF(templateCenter.x() + f.x - 3, templateCenter.y() + f.y - 3, 6, 6));
    painter.end();
    return canvas;
}

std::vector<cv::Point2f> EdgeTemplateMatcher::getTemplatePoints() const
{
    std::vector<cv::Point2f> points;
    if (templatePyramid.isEmpty()) {
        qDebug() << "[getTemplatePoints] 警告：模板金字塔为空！";
        return points;
    }
    for (const EdgeFeature &f : templatePyramid.first().features)
        points.emplace_back(f.x, f.y);
    qDebug() << "[getTemplatePoints] 返回特征点数量:" << points.size();
    return points;
}

float EdgeTemplateMatcher::calculateSimilarity(const SearchLevel &searchLevel, const TemplateLevel &templateLevel,
                                               float x, float y, float angle, float earlyStopScore, int level,
                                               int topLevel)
{
    return similarityOf(viewOf(searchLevel), turnFeatures(templateLevel.features, angle), x, y, earlyStopScore,
                        ruleFor(level, topLevel));
}

float EdgeTemplateMatcher::calculateSimilaritySubpixel(const SearchLevel &searchLevel,
                                                       const TemplateLevel &templateLevel, float x, float y,
                                                       float angle)
{
    return similaritySubpixelOf(viewOf(searchLevel), turnFeatures(templateLevel.features, angle), x, y, -1.0f);
}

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

namespace {

// Poses (x, y, angle) met so far, compared bit for bit.
class PoseSet
{
public:
    // Whether the pose is new; it is met from now on.
    bool insert(float x, float y, float angle)
    {
        const std::array<uint32_t, 3> key {bitsOf(x), bitsOf(y), bitsOf(angle)};
        uint32_t h = (key[0] * 0x9E3779B1u) ^ (key[1] * 0x85EBCA77u) ^ (key[2] * 0xC2B2AE3Du);
        for (size_t i = (h >> 24) & (kSlots - 1);; i = (i + 1) & (kSlots - 1)) {
            if (!used[i]) {
                if (count + 1 >= kSlots)
                    return true; // full: scored again rather than lost
                used[i] = true;
                keys[i] = key;
                ++count;
                return true;
            }
            if (keys[i] == key)
                return false;
        }
    }

private:
    static constexpr size_t kSlots = 256;
    static uint32_t bitsOf(float v)
    {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        return bits;
    }
    std::array<std::array<uint32_t, 3>, kSlots> keys {};
    std::array<bool, kSlots> used {};
    size_t count = 0;
};

// The pattern search of refineSubpixel. Poses farther than maxWalk pixels from the start in x or y
// are not visited: the maps need be known only that far around it. With at most searched features,
// the search follows an even selection of that many features, and the pose it ends on is scored with
// all of them: the candidate takes it when that beats its starting score.
//
// A candidate none of whose first pass's poses scores hopeless or more is left as it is: the
// refinement's next passes look only closer around the best of those. With climb, the search starts
// from the interpolated score of the start instead of its level score, and the candidate takes the
// pose it ends on only when that beats its level score.
void refinePose(const LevelView &search, const QList<EdgeFeature> &all, eMatchResult &candidate, float maxWalk,
                qsizetype searched = std::numeric_limits<qsizetype>::max(), float hopeless = -1.0f,
                bool climb = false)
{
    QList<EdgeFeature> thinned;
    const bool thin = all.size() > searched;
    if (thin) {
        thinned.reserve(searched);
        for (qsizetype i = 0; i < searched; ++i)
            thinned.append(all[i * all.size() / searched]);
    }
    const QList<EdgeFeature> &features = thin ? thinned : all;
    const float x0 = candidate.x, y0 = candidate.y;
    float bx = candidate.x, by = candidate.y, ba = candidate.angle, best = candidate.score;
    float sx = 0.5f, sy = 0.5f, sa = 0.5f;
    // The few angles of a pass, turned once.
    std::vector<std::pair<float, std::vector<TurnedFeature>>> turned;
    const auto turnedAt = [&](float angle) -> const std::vector<TurnedFeature> & {
        for (const auto &t : turned)
            if (t.first == angle)
                return t.second;
        if (turned.size() >= 8)
            turned.clear();
        turned.emplace_back(angle, turnFeatures(features, angle));
        return turned.back().second;
    };
    // A pose scored once scored no higher than the best so far, which only grows: it is not scored
    // again (the passes' squares overlap where the search moves).
    PoseSet scored;
    // The climb follows the interpolated scores from the start's own: the level's score of the
    // start (agreements from 0.5 counted, not 0.7) often lies above every interpolated score near
    // it, and would keep the search from leaving the start at all.
    if (thin || climb) {
        best = similaritySubpixelOf(search, turnedAt(ba), bx, by, -1.0f);
        scored.insert(bx, by, ba);
    }
    for (int pass = 0; pass < 5; ++pass) {
        bool improved = false;
        for (float y = by - sy; y <= by + sy; y += sy) {
            for (float x = bx - sx; x <= bx + sx; x += sx) {
                if (std::fabs(x - x0) > maxWalk || std::fabs(y - y0) > maxWalk)
                    continue;
                for (float a = ba - sa; a <= ba + sa; a += sa) {
                    if (!scored.insert(x, y, a))
                        continue;
                    const float score = similaritySubpixelOf(search, turnedAt(a), x, y, std::max(best, hopeless));
                    if (score > best) {
                        best = score;
                        bx = x;
                        by = y;
                        ba = a;
                        improved = true;
                    }
                }
            }
        }
        if (pass == 0 && best < hopeless)
            return;
        if (!improved) {
            sx *= 0.5f;
            sy *= 0.5f;
            sa *= 0.5f;
            if (sx < 0.01f)
                break;
        }
    }
    if (thin)
        best = similaritySubpixelOf(search, turnFeatures(all, ba), bx, by, -1.0f);
    if ((thin || climb) && !(best > candidate.score))
        return;
    candidate.x = bx;
    candidate.y = by;
    candidate.angle = ba;
    candidate.score = best;
}

} // namespace

void EdgeTemplateMatcher::refineSubpixel(const SearchLevel &searchLevel, const TemplateLevel &templateLevel,
                                         eMatchResult &candidate)
{
    refinePose(viewOf(searchLevel), templateLevel.features, candidate, std::numeric_limits<float>::infinity());
}

namespace {

// Normalised correlation of the full-size template placed at a pose with the frame under it, read
// between pixels. The edge similarity stays flat while each feature stays within the blur of its
// edge, which on a small template spans degrees; the grey levels of the whole part do not.
struct GreyFit
{
    const cv::Mat &frame;
    std::vector<float> offsetX, offsetY; // template pixels from the pose centre
    std::vector<float> centred;       // their grey levels less the template's mean
    std::vector<double> centredWide;  // the same as doubles
    double norm = 0.0;

    // Every stride-th pixel in both directions: a few thousand samples place a pose as well as all.
    // Or, checkered, every other pixel of each row, the rows' first ones alternating.
    GreyFit(const cv::Mat &templ, const cv::Mat &searchFrame, int stride, bool checkered = false)
        : frame(searchFrame)
    {
        const double mean = cv::mean(templ)[0];
        for (int v = stride / 2; v < templ.rows; v += stride)
            for (int u = checkered ? v % 2 : stride / 2; u < templ.cols; u += checkered ? 2 : stride) {
                offsetX.push_back(u - templ.cols * 0.5f);
                offsetY.push_back(v - templ.rows * 0.5f);
                const float t = static_cast<float>(templ.at<uchar>(v, u) - mean);
                centred.push_back(t);
                centredWide.push_back(t);
                norm += static_cast<double>(t) * t;
            }
    }

#if defined(__x86_64__) || defined(__i386__)
    // operator() eight samples at a time with AVX2: each sample's grey level with the same operations,
    // the sums in four double lanes.
    __attribute__((target("avx2"))) double evaluateAvx2(float x, float y, float c, float s) const
    {
        const int n = static_cast<int>(offsetX.size());
        const __m256 vx = _mm256_set1_ps(x), vy = _mm256_set1_ps(y);
        const __m256 vc = _mm256_set1_ps(c), vs = _mm256_set1_ps(s), one = _mm256_set1_ps(1.0f);
        const __m256i low = _mm256_setzero_si256();
        const __m256i right = _mm256_set1_epi32(frame.cols - 1), bottom = _mm256_set1_epi32(frame.rows - 1);
        const __m256i byteMask = _mm256_set1_epi32(0xff);
        __m256d sumF = _mm256_setzero_pd(), sumFF = sumF, sumTF = sumF;
        const uchar *data = frame.data;
        const __m256i step = _mm256_set1_epi32(static_cast<int>(frame.step[0]));
        const __m256i underShift = _mm256_set1_epi32(static_cast<int>(frame.step[0]) - 2);
        int i = 0;
        for (; i + 8 <= n; i += 8) {
            const __m256 ox = _mm256_loadu_ps(offsetX.data() + i), oy = _mm256_loadu_ps(offsetY.data() + i);
            const __m256 px = _mm256_sub_ps(_mm256_add_ps(vx, _mm256_mul_ps(ox, vc)), _mm256_mul_ps(oy, vs));
            const __m256 py = _mm256_add_ps(_mm256_add_ps(vy, _mm256_mul_ps(ox, vs)), _mm256_mul_ps(oy, vc));
            const __m256i x0 = _mm256_cvttps_epi32(_mm256_floor_ps(px)), y0 = _mm256_cvttps_epi32(_mm256_floor_ps(py));
            const __m256i outside = _mm256_or_si256(
                _mm256_or_si256(_mm256_cmpgt_epi32(low, x0), _mm256_cmpgt_epi32(low, y0)),
                _mm256_or_si256(_mm256_cmpgt_epi32(x0, _mm256_sub_epi32(right, _mm256_set1_epi32(1))),
                                _mm256_cmpgt_epi32(y0, _mm256_sub_epi32(bottom, _mm256_set1_epi32(1)))));
            if (!_mm256_testz_si256(outside, outside))
                return -1.0;
            const __m256 ax = _mm256_sub_ps(px, _mm256_cvtepi32_ps(x0)), ay = _mm256_sub_ps(py, _mm256_cvtepi32_ps(y0));
            // Each sample's two pixel pairs gathered as 32 bits: the upper row from its first pixel on,
            // the lower row ending with its second pixel, so that no read leaves the frame.
            const __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(y0, step), x0);
            const __m256i t = _mm256_i32gather_epi32(reinterpret_cast<const int *>(data), at, 1);
            const __m256i u = _mm256_i32gather_epi32(reinterpret_cast<const int *>(data), _mm256_add_epi32(at, underShift), 1);
            const __m256 p00 = _mm256_cvtepi32_ps(_mm256_and_si256(t, byteMask)),
                         p01 = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(t, 8), byteMask));
            const __m256 p10 = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(u, 16), byteMask)),
                         p11 = _mm256_cvtepi32_ps(_mm256_srli_epi32(u, 24));
            const __m256 bx = _mm256_sub_ps(one, ax);
            const __m256 f = _mm256_add_ps(
                _mm256_mul_ps(_mm256_sub_ps(one, ay), _mm256_add_ps(_mm256_mul_ps(bx, p00), _mm256_mul_ps(ax, p01))),
                _mm256_mul_ps(ay, _mm256_add_ps(_mm256_mul_ps(bx, p10), _mm256_mul_ps(ax, p11))));
            const __m256d f0 = _mm256_cvtps_pd(_mm256_castps256_ps128(f)), f1 = _mm256_cvtps_pd(_mm256_extractf128_ps(f, 1));
            const __m256d t0 = _mm256_loadu_pd(centredWide.data() + i), t1 = _mm256_loadu_pd(centredWide.data() + i + 4);
            sumF = _mm256_add_pd(sumF, _mm256_add_pd(f0, f1));
            sumFF = _mm256_add_pd(sumFF, _mm256_add_pd(_mm256_mul_pd(f0, f0), _mm256_mul_pd(f1, f1)));
            sumTF = _mm256_add_pd(sumTF, _mm256_add_pd(_mm256_mul_pd(t0, f0), _mm256_mul_pd(t1, f1)));
        }
        alignas(32) double lanes[3][4];
        _mm256_store_pd(lanes[0], sumF);
        _mm256_store_pd(lanes[1], sumFF);
        _mm256_store_pd(lanes[2], sumTF);
        const double sf = (lanes[0][0] + lanes[0][1]) + (lanes[0][2] + lanes[0][3]);
        const double sff = (lanes[1][0] + lanes[1][1]) + (lanes[1][2] + lanes[1][3]);
        const double stf = (lanes[2][0] + lanes[2][1]) + (lanes[2][2] + lanes[2][3]);
        return finish(x, y, c, s, i, sf, sff, stf);
    }
#endif

    // The samples from i on one at a time, added to the sums, and the correlation.
    double finish(float x, float y, float c, float s, int i, double sf, double sff, double stf) const
    {
        const int n = static_cast<int>(offsetX.size());
        for (; i < n; ++i) {
            const float px = x + offsetX[size_t(i)] * c - offsetY[size_t(i)] * s;
            const float py = y + offsetX[size_t(i)] * s + offsetY[size_t(i)] * c;
            const int x0 = cvFloor(px), y0 = cvFloor(py);
            if (x0 < 0 || y0 < 0 || x0 + 1 >= frame.cols || y0 + 1 >= frame.rows)
                return -1.0;
            const float ax = px - x0, ay = py - y0;
            const uchar *r0 = frame.ptr<uchar>(y0) + x0;
            const uchar *r1 = r0 + frame.step[0];
            const float f = (1 - ay) * ((1 - ax) * r0[0] + ax * r0[1]) + ay * ((1 - ax) * r1[0] + ax * r1[1]);
            sf += f;
            sff += static_cast<double>(f) * f;
            stf += static_cast<double>(centred[size_t(i)]) * f;
        }
        const double varF = sff - sf * sf / n;
        return norm > 0.0 && varF > 0.0 ? stf / std::sqrt(norm * varF) : -1.0;
    }

    double operator()(float x, float y, float angle) const
    {
        const float radian = angle * kPi / 180.0f;
        const float c = std::cos(radian), s = std::sin(radian);
#if defined(__x86_64__) || defined(__i386__)
        if (edgeAvx2())
            return evaluateAvx2(x, y, c, s);
#endif
        double sf = 0.0, sff = 0.0, stf = 0.0;
        int i = 0;
        const int n = static_cast<int>(offsetX.size());
#if CV_SIMD128 && CV_SIMD128_64F
        // Four samples at a time, each sample's grey level with the same operations as one at a
        // time; the sums gather in double lanes (exact products, so only their rounding order
        // differs from a sum in order).
        const cv::v_float32x4 vx = cv::v_setall_f32(x), vy = cv::v_setall_f32(y);
        const cv::v_float32x4 vc = cv::v_setall_f32(c), vs = cv::v_setall_f32(s), one = cv::v_setall_f32(1.0f);
        const cv::v_int32x4 low = cv::v_setall_s32(0);
        const cv::v_int32x4 right = cv::v_setall_s32(frame.cols - 1), bottom = cv::v_setall_s32(frame.rows - 1);
        const cv::v_int32x4 byteMask = cv::v_setall_s32(0xff);
        cv::v_float64x2 sumF0 = cv::v_setzero_f64(), sumF1 = sumF0, sumFF0 = sumF0, sumFF1 = sumF0, sumTF0 = sumF0,
                        sumTF1 = sumF0;
        const uchar *data = frame.data;
        const size_t rowStep = frame.step[0];
        alignas(16) int xs[4], ys[4];
        for (; i + 4 <= n; i += 4) {
            const cv::v_float32x4 ox = cv::v_load(offsetX.data() + i), oy = cv::v_load(offsetY.data() + i);
            const cv::v_float32x4 px = vx + ox * vc - oy * vs;
            const cv::v_float32x4 py = vy + ox * vs + oy * vc;
            const cv::v_int32x4 x0 = cv::v_floor(px), y0 = cv::v_floor(py);
            if (cv::v_check_any((x0 < low) | (y0 < low) | (x0 >= right) | (y0 >= bottom)))
                return -1.0;
            const cv::v_float32x4 ax = px - cv::v_cvt_f32(x0), ay = py - cv::v_cvt_f32(y0);
            cv::v_store_aligned(xs, x0);
            cv::v_store_aligned(ys, y0);
            // Each sample's two pixel pairs, read as 16 bits each.
            uint16_t top[4], under[4];
            for (int k = 0; k < 4; ++k) {
                const uchar *r0 = data + static_cast<size_t>(ys[k]) * rowStep + xs[k];
                std::memcpy(&top[k], r0, 2);
                std::memcpy(&under[k], r0 + rowStep, 2);
            }
            const cv::v_int32x4 t = cv::v_int32x4(top[0], top[1], top[2], top[3]);
            const cv::v_int32x4 u = cv::v_int32x4(under[0], under[1], under[2], under[3]);
            const cv::v_float32x4 p00 = cv::v_cvt_f32(t & byteMask), p01 = cv::v_cvt_f32(t >> 8);
            const cv::v_float32x4 p10 = cv::v_cvt_f32(u & byteMask), p11 = cv::v_cvt_f32(u >> 8);
            const cv::v_float32x4 bx = one - ax;
            const cv::v_float32x4 f = (one - ay) * (bx * p00 + ax * p01) + ay * (bx * p10 + ax * p11);
            const cv::v_float64x2 f0 = cv::v_cvt_f64(f), f1 = cv::v_cvt_f64_high(f);
            const cv::v_float64x2 t0 = cv::v_load(centredWide.data() + i), t1 = cv::v_load(centredWide.data() + i + 2);
            sumF0 += f0;
            sumF1 += f1;
            sumFF0 += f0 * f0;
            sumFF1 += f1 * f1;
            sumTF0 += t0 * f0;
            sumTF1 += t1 * f1;
        }
        sf = cv::v_reduce_sum(sumF0 + sumF1);
        sff = cv::v_reduce_sum(sumFF0 + sumFF1);
        stf = cv::v_reduce_sum(sumTF0 + sumTF1);
#endif
        return finish(x, y, c, s, i, sf, sff, stf);
    }
};

} // namespace

// The coarse and the fine grey fit of the template.
struct EdgeTemplateMatcher::GreyFits
{
    GreyFit coarse, fine;

    GreyFits(const cv::Mat &templ, const cv::Mat &searchFrame, int coarseStride, int fineStride, bool fineCheckered)
        : coarse(templ, searchFrame, coarseStride), fine(templ, searchFrame, fineStride, fineCheckered)
    {
    }
};

namespace {

// The pose of a hit finished on the grey fit, within a pixel and two degrees of the start: Newton
// steps along x, y and angle at once, each axis's from the fit a step either way (the top of the
// parabola through the three), first on the coarse fit (fewer samples) from steps of a quarter pixel
// and half a degree, then on the fine one from a sixteenth. A step that does not gain gives way to
// the best of the six neighbours, or ends the phase.
void polishPose(const GreyFit &coarse, const GreyFit &fine, eMatchResult &hit)
{
    const float start[3] = {hit.x, hit.y, hit.angle};
    const float reach[3] = {1.0f, 1.0f, 2.0f};
    float pose[3] = {hit.x, hit.y, hit.angle};
    struct Phase
    {
        const GreyFit *fit;
        float step[3];
        int rounds;
    };
    const Phase phases[] = {{&coarse, {0.25f, 0.25f, 0.5f}, 3}, {&fine, {0.0625f, 0.0625f, 0.125f}, 4}};
    const auto within = [&](int axis, float value) {
        return std::clamp(value, start[axis] - reach[axis], start[axis] + reach[axis]);
    };
    for (const Phase &phase : phases) {
        const GreyFit &fit = *phase.fit;
        float step[3] = {phase.step[0], phase.step[1], phase.step[2]};
        double centre = fit(pose[0], pose[1], pose[2]);
        for (int round = 0; round < phase.rounds; ++round) {
            float next[3] = {pose[0], pose[1], pose[2]}, side[3] = {};
            double sideValue = centre;
            bool settled = true;
            for (int axis = 0; axis < 3; ++axis) {
                const float h = step[axis];
                float lower[3] = {pose[0], pose[1], pose[2]}, upper[3] = {pose[0], pose[1], pose[2]};
                lower[axis] = within(axis, pose[axis] - h);
                upper[axis] = within(axis, pose[axis] + h);
                const double below = fit(lower[0], lower[1], lower[2]), above = fit(upper[0], upper[1], upper[2]);
                for (const auto &[value, at] : {std::pair {below, lower}, std::pair {above, upper}})
                    if (value > sideValue) {
                        sideValue = value;
                        std::copy(at, at + 3, side);
                    }
                const double curve = below - 2.0 * centre + above;
                double move = 0.0;
                if (curve < 0.0)
                    move = std::clamp(h * (below - above) / (2.0 * curve), -2.0 * h, 2.0 * h);
                else if (above != below)
                    move = above > below ? 2.0 * h : -2.0 * h;
                next[axis] = within(axis, pose[axis] + static_cast<float>(move));
                settled = settled && std::fabs(move) < 0.25 * h;
            }
            const double value = fit(next[0], next[1], next[2]);
            if (value > centre && value >= sideValue) {
                std::copy(next, next + 3, pose);
                centre = value;
            } else if (sideValue > centre) {
                std::copy(side, side + 3, pose);
                centre = sideValue;
            } else if (step[0] > phase.step[0] / 4) {
                // The top lies within a step: closer steps place it.
                for (float &h : step)
                    h *= 0.5f;
                continue;
            } else {
                break;
            }
            if (settled)
                break;
        }
    }
    hit.x = pose[0];
    hit.y = pose[1];
    hit.angle = pose[2];
}

} // namespace

// A level's features turned to a whole degree, worked out by the first search that asks and kept
// for the template: the searches below the coarsest level turn them to whole degrees only, each
// candidate to several. Levels of many features are turned each time.
struct EdgeTemplateMatcher::TurnedLevels
{
    static constexpr int kLowest = -200, kHighest = 200;
    static constexpr qsizetype kMostFeatures = 1024;

    struct Turn
    {
        std::atomic<int> state {0}; // 0 not yet, 1 being set, 2 set
        std::vector<TurnedFeature> features;
    };

    explicit TurnedLevels(qsizetype levels) : turns(static_cast<size_t>(levels))
    {
        for (auto &level : turns)
            level = std::make_unique<Turn[]>(kHighest - kLowest + 1);
    }

    // The features of level turned to angle: kept ones, or worked out into scratch.
    const std::vector<TurnedFeature> &at(int level, const QList<EdgeFeature> &features, float angle,
                                         std::vector<TurnedFeature> &scratch)
    {
        const int whole = static_cast<int>(angle);
        if (static_cast<float>(whole) != angle || whole < kLowest || whole > kHighest || level < 0
            || level >= static_cast<int>(turns.size()) || features.size() > kMostFeatures) {
            scratch = turnFeatures(features, angle);
            return scratch;
        }
        Turn &turn = turns[static_cast<size_t>(level)][whole - kLowest];
        if (turn.state.load(std::memory_order_acquire) == 2)
            return turn.features;
        scratch = turnFeatures(features, angle);
        int expected = 0;
        if (turn.state.compare_exchange_strong(expected, 1, std::memory_order_acq_rel)) {
            turn.features = scratch;
            turn.state.store(2, std::memory_order_release);
        }
        return scratch;
    }

    std::vector<std::unique_ptr<Turn[]>> turns;
};

EdgeTemplateMatcher::SearchLevel EdgeTemplateMatcher::searchLevelOf(const QImage &image)
{
    SearchLevel level;
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    computeGradients(gray, level.gx, level.gy, level.magnitude);
    level.width = gray.width();
    level.height = gray.height();
    return level;
}

QList<eMatchResult> EdgeTemplateMatcher::match(const QImage &image, float minScore, int maxCount, float,
                                               float maxDefectRatio)
{
    if (templatePyramid.isEmpty()) {
        qDebug() << "[match] 错误: 模板金字塔为空!";
        return {};
    }
    QElapsedTimer timer;
    timer.start();
    // The matcher's threads wake while the frame's levels are worked out; a small frame's stages are
    // too short to share among many.
    const MatchWorkers::Session workers(
        static_cast<int>(std::min<qint64>(1024, std::max<qint64>(4, qint64(image.width()) * image.height() / kPixelsPerThread))));
    qDebug() << "\n\n=== [match] 开始匹配 ===";
    QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    qDebug() << "搜索图尺寸:" << gray.width() << "x" << gray.height();
    qDebug() << "最小分数阈值:" << minScore;
    searchGray = gray.isNull() ? cv::Mat() : grayMatOf(gray).clone();

    const int levels = std::min<int>(numLevels, static_cast<int>(templatePyramid.size()));
    if (!turnedLevels)
        turnedLevels = std::make_unique<TurnedLevels>(templatePyramid.size());
    // The grey levels, each half the one below; the coarsest level's gradients in full, the finer
    // ones' around the candidates as the search reaches them.
    std::vector<cv::Mat> greys(static_cast<size_t>(std::max(levels, 1)));
    greys[0] = searchGray.empty() ? cv::Mat(0, 0, CV_8UC1) : searchGray;
    for (int i = 1; i < levels; ++i)
        greys[static_cast<size_t>(i)] = halved(greys[static_cast<size_t>(i) - 1]);
    std::vector<LazyGradients> search(static_cast<size_t>(levels));
    if (levelMaps.size() < static_cast<size_t>(levels))
        levelMaps.resize(static_cast<size_t>(levels));
    for (int i = 0; i < levels; ++i)
        search[static_cast<size_t>(i)].reset(greys[static_cast<size_t>(i)], levelMaps[static_cast<size_t>(i)]);
    const auto logLevel = [&](int i) {
        const LazyGradients &g = search[static_cast<size_t>(i)];
        qDebug() << "搜索图第" << i << "层: 尺寸" << g.view().width << "x" << g.view().height << "非零梯度" << g.nonZero
                 << "最大幅值" << g.largest;
    };
    // On a close-up the coarsest level is a few pixels across and ranks clutter about as high as the
    // parts, and every clutter candidate costs a local search on each level below: the search starts
    // on a finer level while its whole scan still costs little. The levels keep their thresholds and
    // steps, as they are set for the template's pyramid.
    const int topLevel = levels - 1;
    int start = topLevel;
    while (start > 0
           && coarseScanWork(templatePyramid[start - 1], greys[static_cast<size_t>(start) - 1].cols,
                             greys[static_cast<size_t>(start) - 1].rows) <= kCloseUpScanWork)
        --start;
    if (levels > 0) {
        search[static_cast<size_t>(start)].computeAll();
        logLevel(start);
    }
    QList<eMatchResult> handedDown;
    for (int lvl = start; lvl >= 0; --lvl) {
        const TemplateLevel &templ = templatePyramid[lvl];
        const LevelView level = search[static_cast<size_t>(lvl)].view();
        if (lvl < start) {
            // The local search reads within its range and the features' reach of each candidate; on
            // the full-size level the refinement walks up to kRefineWalk from the pose found there,
            // reading the pixel beyond.
            const int range = lvl == 0 ? 2 : 3;
            const int margin = featureReach(templ) + range + 2 + (lvl == 0 ? static_cast<int>(kRefineWalk) + 2 : 0);
            std::vector<cv::Rect> boxes;
            boxes.reserve(static_cast<size_t>(handedDown.size()));
            for (const eMatchResult &c : std::as_const(handedDown)) {
                const int cx = static_cast<int>(2 * c.x), cy = static_cast<int>(2 * c.y);
                boxes.emplace_back(cx - margin, cy - margin, 2 * margin + 1, 2 * margin + 1);
            }
            search[static_cast<size_t>(lvl)].ensure(boxes);
            logLevel(lvl);
        }
        qDebug() << "\n--- 搜索第" << lvl << "层 ---";
        qDebug() << "模板特征点数:" << templ.features.size();
        qDebug() << "搜索图尺寸:" << level.width << "x" << level.height;
        const SimilarityRule rule = ruleFor(lvl, start);
        QList<eMatchResult> found;
        // Candidates closer than a tenth of the level merge in the pre-screening: the distance
        // follows the template's size instead (a tenth of five times it), since on a level many
        // times the template's size a tenth would merge neighbouring parts, and on a close-up of a
        // few parts it would keep dozens of candidates on each.
        const int screenWidth = 5 * templ.width;
        const int screenHeight = 5 * templ.height;
        if (lvl == start) {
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
        } else {
            // Placed on a coarsest level of a few pixels, a small template's angle is known only to
            // within the coarse scan's largest step: the full size right below it searches that far
            // in the other levels' steps, and the refinement walks the last degree.
            const bool belowSmallTop = lvl == 0 && topLevel == 1;
            const float angleStep = lvl == 0 && !belowSmallTop ? 1.0f : 2.0f;
            const float angleRange = belowSmallTop ? 10.0f : (lvl == 0 ? 1.0f : 5.0f);
            const int range = lvl == 0 ? 2 : 3;
            float threshold = minScore;
            if (lvl == topLevel - 1)
                threshold = 0.5f * minScore;
            else if (lvl == topLevel - 2)
                threshold = 0.6f * minScore;
            else if (lvl == 1)
                threshold = 0.7f * minScore;
            // The full size hands its poses to the refinement, which keeps only those reaching the
            // minimum: below a coarsest level at half size it kept poses from half the minimum on,
            // each clutter pose costing a refinement, while a copy's best pose there scores 0.8 and
            // more. As on a template of three levels, it keeps poses from 0.6 of the minimum on.
            if (lvl == 0)
                threshold = std::max(threshold, 0.6f * minScore);
            qDebug() << "精细模式: 局部搜索 step=" << 1 << "angleStep=" << angleStep << "searchRange=" << range
                     << "上层候选数:" << handedDown.size();
            const bool thin = templ.features.size() > kLocalFeatures;
            QList<EdgeFeature> thinned;
            if (thin)
                for (qsizetype k = 0; k < kLocalFeatures; ++k)
                    thinned.append(templ.features[k * templ.features.size() / kLocalFeatures]);
            std::vector<QList<eMatchResult>> perParent(static_cast<size_t>(handedDown.size()));
            std::vector<float> bestPerParent(perParent.size(), 0.0f);
            std::vector<long long> visitsPerParent(perParent.size(), 0);
            const uint64_t localStage = nextStage();
            forEachIndex(static_cast<int>(handedDown.size()), [&](const cv::Range &r) {
                warmLevel(level, localStage);
                for (int i = r.start; i < r.end; ++i) {
                    const eMatchResult &c = handedDown[i];
                    const int cx = static_cast<int>(2 * c.x), cy = static_cast<int>(2 * c.y);
                    const int side = 2 * range + 1;
                    float scores[kBlockSide * kBlockSide];
                    // The poses of a template of many features are ranked on an even selection of
                    // them; the best few are scored with all, as every pose would be otherwise.
                    std::vector<eMatchResult> ranked;
                    std::vector<TurnedFeature> scratch;
                    for (float angle = c.angle - angleRange; angle <= c.angle + angleRange; angle += angleStep) {
                        const std::vector<TurnedFeature> &turned =
                            thin ? (scratch = turnFeatures(thinned, angle)) : turnedLevels->at(lvl, templ.features, angle, scratch);
                        // Scored with all features, a square none of whose poses can pass the threshold
                        // any more is left: it would hand nothing down.
                        similarityBlock(level, turned, cx, cy, range, rule, scores, thin ? -1.0f : threshold);
                        for (int dy = -range; dy <= range; ++dy)
                            for (int dx = -range; dx <= range; ++dx) {
                                ++visitsPerParent[static_cast<size_t>(i)];
                                const int x = cx + dx;
                                const int y = cy + dy;
                                if (x < 0 || y < 0 || x >= level.width || y >= level.height)
                                    continue;
                                const float score = scores[(dy + range) * side + dx + range];
                                if (thin) {
                                    if (score > 0.0f)
                                        ranked.push_back({static_cast<float>(x), static_cast<float>(y), angle, score});
                                    continue;
                                }
                                bestPerParent[static_cast<size_t>(i)] =
                                    std::max(bestPerParent[static_cast<size_t>(i)], score);
                                if (score > threshold)
                                    perParent[static_cast<size_t>(i)].append(
                                        {static_cast<float>(x), static_cast<float>(y), angle, score});
                            }
                    }
                    if (!thin)
                        continue;
                    const size_t few = std::min(ranked.size(), kLocalRescored);
                    std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(few), ranked.end(),
                                      byScore);
                    for (size_t k = 0; k < few; ++k) {
                        eMatchResult pose = ranked[k];
                        // Stopped once it cannot pass the threshold (with a margin for the float sums).
                        pose.score = similarityOf(level, turnedLevels->at(lvl, templ.features, pose.angle, scratch), pose.x, pose.y,
                                                  threshold - 0.01f / static_cast<float>(templ.features.size()), rule);
                        bestPerParent[static_cast<size_t>(i)] = std::max(bestPerParent[static_cast<size_t>(i)], pose.score);
                        if (pose.score > threshold)
                            perParent[static_cast<size_t>(i)].append(pose);
                    }
                }
            });
            long long visits = 0;
            float best = 0.0f;
            for (size_t i = 0; i < perParent.size(); ++i) {
                found.append(perParent[i]);
                visits += visitsPerParent[i];
                best = std::max(best, bestPerParent[i]);
            }
            qDebug() << "局部搜索统计:";
            qDebug() << "  总搜索次数:" << visits;
            qDebug() << "  通过阈值次数:" << found.size();
            qDebug() << "  最高分:" << best;
            qDebug() << "  阈值:" << minScore;
            keepBest(found, kMaxScreened);
            preScreening(found, 0.5f, screenWidth, screenHeight);
            qDebug() << "  筛选后候选数:" << found.size();
        }
        const int depth = topLevel - lvl;
        // The deeper levels' caps alone would hand fewer candidates down than the hits asked for:
        // every level keeps room for twice the count (a hundred when all are asked for) and a few.
        static const int caps[] = {200, 150, 100, 50, 25, 20};
        const int wanted = maxCount > 0 ? maxCount : 100;
        const int cap = std::max(caps[std::min(depth, 5)], 2 * wanted + 10);
        if (found.size() > cap) {
            keepBest(found, cap);
            qDebug() << "  截断后候选数:" << found.size();
        }
        handedDown = found;
    }

    // The similarity is too flat in the angle to place a small template to a fraction of a degree:
    // such hits' poses are finished on the grey fit (their scores stay those of the refinement).
    const bool polish = !templateFullGray.empty() && templateFullGray.total() <= kMaxGreyFitArea;
    const bool check = maxDefectRatio > 0 && !templateGray.empty() && defectReference;
    if (polish && !greyFits) {
        // The fits' samples depend on the template alone (they read the latest search image).
        const auto strideFor = [&](double samples) {
            return std::max(1, static_cast<int>(std::ceil(std::sqrt(templateFullGray.total() / samples))));
        };
        // Every pixel of a template of at most half the samples; every other one of one of up to
        // all of them, where a grid of every second row and column would leave a quarter.
        const int fineStride = strideFor(kGreyFitSamples);
        const bool checkered = fineStride == 1 && templateFullGray.total() > kGreyFitSamples / 2;
        greyFits = std::make_unique<GreyFits>(templateFullGray, searchGray, strideFor(kGreyFitSamples / 4), fineStride,
                                              checkered);
    }
    // A hit is finished (and checked for defects) from its refined pose alone. A small template's
    // refined poses that reach the minimum are finished right after their refinement, on the same
    // thread, while the other candidates are still refined; the hits kept below take those.
    struct Finished
    {
        bool done = false;
        eMatchResult pose;
        double ratio = 0.0, allowance = 0.0;
    };
    std::vector<Finished> finished;
    const auto finish = [&](const eMatchResult &refinedPose, Finished &out) {
        out.pose = refinedPose;
        if (polish)
            polishPose(greyFits->coarse, greyFits->fine, out.pose);
        if (check)
            measureDefect(out.pose, maxDefectRatio, out.ratio, out.allowance);
        out.done = true;
    };
    QList<eMatchResult> refined;
    std::vector<size_t> refinedFrom; // the candidate each refined pose comes from
    if (!handedDown.isEmpty())
        qDebug() << "开始亚像素精化...";
    {
        const TemplateLevel &templ = templatePyramid.first();
        const LevelView level = search.front().view();
        std::vector<eMatchResult> work(handedDown.begin(), handedDown.end());
        finished.resize(work.size());
        // A small template's pose is finished on its grey levels: its refinement need only find the
        // score's hill, on fewer features.
        const bool greyFinished = polish;
        const qsizetype searched = greyFinished ? kRefineFeaturesSmall : kRefineFeatures;
        // The best candidates, mostly the hits, come first: each goes to a thread of its own.
        const uint64_t refiningStage = nextStage();
        MatchWorkers::run(static_cast<int>(work.size()), [&](int i) {
            warmLevel(level, refiningStage);
            eMatchResult &c = work[static_cast<size_t>(i)];
            refinePose(level, templ.features, c, kRefineWalk, searched, 0.6f * minScore, true);
            if (polish && c.score >= minScore)
                finish(c, finished[static_cast<size_t>(i)]);
        });
        // A copy out of focus loses the full size's fine edges, not the half size's: one that just
        // fails there is scored again on the level above (where that still holds a part of some
        // size).
        const TemplateLevel &half = templatePyramid[std::min(1, levels - 1)];
        if (levels > 2 && std::min(half.width, half.height) >= kMinRescueSide) {
            std::vector<size_t> failed;
            // Only near misses: clutter and turned duplicates score far lower.
            for (size_t i = 0; i < work.size(); ++i)
                if (work[i].score < minScore && work[i].score >= kRescueShare * minScore)
                    failed.push_back(i);
            std::vector<cv::Rect> boxes;
            const int margin = featureReach(half) + static_cast<int>(kRefineWalk) + 3;
            for (const size_t i : failed)
                boxes.emplace_back(static_cast<int>(work[i].x / 2) - margin, static_cast<int>(work[i].y / 2) - margin,
                                   2 * margin + 1, 2 * margin + 1);
            search[1].ensure(boxes);
            const LevelView upper = search[1].view();
            // Its half size must agree as a sharp copy's full size does, halfway from the minimum to
            // a full score: a copy lacking a part (its text) fails the full size for want of those
            // edges and agrees on the half size only about as well.
            const float rescueScore = 0.5f * (1.0f + minScore);
            {
                std::vector<cv::Rect> full;
                const int m0 = featureReach(templ) + 4 * static_cast<int>(kRefineWalk) + 6;
                for (const size_t i : failed)
                    full.emplace_back(static_cast<int>(work[i].x) - m0, static_cast<int>(work[i].y) - m0, 2 * m0 + 1, 2 * m0 + 1);
                search[0].ensure(full);
            }
            forEachIndex(static_cast<int>(failed.size()), [&](const cv::Range &r) {
                for (int k = r.start; k < r.end; ++k) {
                    eMatchResult &result = work[failed[static_cast<size_t>(k)]];
                    eMatchResult onHalf {result.x * 0.5f, result.y * 0.5f, result.angle, 0.0f};
                    refinePose(upper, half.features, onHalf, kRefineWalk, kRefineFeatures, -1.0f, true);
                    if (onHalf.score < rescueScore)
                        continue;
                    // Placed on the full size's interpolated scores from there, scored as on the
                    // half size.
                    eMatchResult onFull {onHalf.x * 2.0f, onHalf.y * 2.0f, onHalf.angle, 0.0f};
                    refinePose(level, templ.features, onFull, kRefineWalk, kRefineFeatures, -1.0f, true);
                    result = onFull.score > 0.0f ? eMatchResult {onFull.x, onFull.y, onFull.angle, onHalf.score}
                                                 : eMatchResult {onHalf.x * 2.0f, onHalf.y * 2.0f, onHalf.angle,
                                                                 onHalf.score};
                }
            });
        }
        for (size_t i = 0; i < work.size(); ++i) {
            const eMatchResult &result = work[i];
            if (result.score < minScore) {
                qDebug() << "  精化后分数不足，丢弃: score=" << result.score << "<" << minScore;
                continue;
            }
            refined.append(result);
            refinedFrom.push_back(i);
        }
    }
    qDebug() << "\n=== [match] 最终结果 ===";
    qDebug() << "原始结果数:" << refined.size();
    // Sorted by score, in a stable order, each with the candidate it comes from.
    {
        std::vector<size_t> order(static_cast<size_t>(refined.size()));
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return byScore(refined[qsizetype(a)], refined[qsizetype(b)]); });
        QList<eMatchResult> sorted;
        std::vector<size_t> from;
        for (const size_t i : order) {
            sorted.append(refined[qsizetype(i)]);
            from.push_back(refinedFrom[i]);
        }
        refined = sorted;
        refinedFrom = from;
    }

    const TemplateLevel &base = templatePyramid.first();
    // Two parts cannot lie closer than their short side: a floor above that would merge small parts
    // lying side by side.
    const float minDistance = std::max(2.0f, 0.4f * std::min(base.width, base.height));
    QList<eMatchResult> results;
    std::vector<size_t> resultFrom;
    for (qsizetype i = 0; i < refined.size(); ++i) {
        const eMatchResult &r = refined[i];
        qsizetype nearIndex = -1;
        for (qsizetype k = 0; k < results.size(); ++k)
            if (std::hypot(r.x - results[k].x, r.y - results[k].y) < minDistance) {
                nearIndex = k;
                break;
            }
        if (nearIndex < 0) {
            results.append(r);
            resultFrom.push_back(refinedFrom[size_t(i)]);
        } else if (r.score > results[nearIndex].score) {
            results[nearIndex] = r;
            resultFrom[size_t(nearIndex)] = refinedFrom[size_t(i)];
        }
    }
    if (maxCount > 0 && results.size() > maxCount) {
        results.resize(maxCount);
        resultFrom.resize(size_t(maxCount));
        qDebug() << "按 matchCount 截断后结果数:" << results.size();
    }
    // Each hit not finished with its refinement is finished and checked for defects in one go, the
    // hits side by side; they are kept and logged in their order.
    if (polish || check) {
        std::vector<double> ratios(static_cast<size_t>(results.size())), allowances(ratios.size());
        std::vector<int> open;
        for (qsizetype i = 0; i < results.size(); ++i) {
            const Finished &f = finished[resultFrom[size_t(i)]];
            if (!f.done) {
                open.push_back(static_cast<int>(i));
                continue;
            }
            results[i].x = f.pose.x;
            results[i].y = f.pose.y;
            results[i].angle = f.pose.angle;
            ratios[size_t(i)] = f.ratio;
            allowances[size_t(i)] = f.allowance;
        }
        eMatchResult *hits = results.data();
        forEachIndex(static_cast<int>(open.size()), [&](const cv::Range &r) {
            for (int k = r.start; k < r.end; ++k) {
                const int i = open[size_t(k)];
                if (polish)
                    polishPose(greyFits->coarse, greyFits->fine, hits[i]);
                if (check)
                    measureDefect(hits[i], maxDefectRatio, ratios[static_cast<size_t>(i)],
                                  allowances[static_cast<size_t>(i)]);
            }
        });
        if (check)
            results = keepWhole(results, ratios, allowances, maxDefectRatio);
    }
    qDebug() << "去重后结果数:" << results.size();
    for (const eMatchResult &r : std::as_const(results))
        qDebug() << "  结果: x=" << r.x << "y=" << r.y << "angle=" << r.angle << "score=" << r.score;
    if (!sourcePath.isEmpty() && PictureFileCheck::problem(sourcePath).isEmpty()
        && !cv::imread(sourcePath.toStdString(), cv::IMREAD_COLOR).empty())
        qDebug() << "=== [match] 总耗时:" << timer.elapsed() << "ms ===";
    qDebug() << "=== [match] 结束 ===\n";
    return results;
}

// The template's side of the defect comparison, the same for every patch.
struct EdgeTemplateMatcher::DefectReference
{
    cv::Mat t8, t, tCentred, tMean, dT, sT, mT;
    double meanT = 0.0, maxT = 0.0, meanT8 = 0.0;
    cv::Size box;

    explicit DefectReference(const cv::Mat &templ8)
    {
        if (templ8.channels() > 1)
            cv::cvtColor(templ8, t8, cv::COLOR_BGR2GRAY);
        else
            t8 = templ8;
        const int k = std::min(t8.rows, t8.cols) / 6;
        const int ks = k < 12 ? 11 : (k % 2 == 1 ? k : k + 1);
        box = cv::Size(ks, ks);
        t8.convertTo(t, CV_32F);
        meanT = cv::mean(t)[0];
        tCentred = t - meanT;
        cv::boxFilter(t, tMean, CV_32F, box);
        dT = t - tMean;
        cv::boxFilter(dT.mul(dT), sT, CV_32F, box);
        cv::sqrt(sT, sT);
        sT += 1.0;
        cv::Mat tx, ty;
        cv::Sobel(t8, tx, CV_32F, 1, 0, 3);
        cv::Sobel(t8, ty, CV_32F, 0, 1, 3);
        cv::magnitude(tx, ty, mT);
        cv::minMaxLoc(mT, nullptr, &maxT);
        meanT8 = cv::mean(t8)[0];
    }
};

void EdgeTemplateMatcher::compareWithTemplate(const cv::Mat &patch8, const cv::Mat &templ8, float maxDefectRatio,
                                              double &ratio, double &allowed)
{
    compareWithReference(patch8, DefectReference(templ8), maxDefectRatio, ratio, allowed);
}

void EdgeTemplateMatcher::compareWithReference(const cv::Mat &patch8, const DefectReference &ref, float maxDefectRatio,
                                               double &ratio, double &allowed)
{
    CV_Assert(patch8.type() == CV_8UC1 && patch8.size() == ref.t8.size());
    const cv::Size box = ref.box;
    const int rows = patch8.rows, cols = patch8.cols;
    const double pixels = static_cast<double>(rows) * cols;
    // The mean of the patch's grey levels, as cv::mean works it out (exact sums of integers).
    double sum8 = 0.0;
    for (int y = 0; y < rows; ++y) {
        const uint8_t *p = patch8.ptr<uint8_t>(y);
        long long rowSum = 0;
        for (int x = 0; x < cols; ++x)
            rowSum += p[x];
        sum8 += static_cast<double>(rowSum);
    }
    const double meanW = pixels > 0 ? sum8 * (1.0 / pixels) : 0.0;
    // A patch of less contrast than the template (a fainter print, dimmer light) is carried over to
    // the template's grey levels by the least-squares fit of the template on it: it is the same part.
    // A blank or blotted area varies little and hardly moves the fit, so it still differs. A patch
    // of more contrast is compared as it is.
    cv::Mat w(rows, cols, CV_32F), cw(rows, cols, CV_32F);
    const float shift = static_cast<float>(-meanW);
    for (int y = 0; y < rows; ++y) {
        const uint8_t *p = patch8.ptr<uint8_t>(y);
        float *wr = w.ptr<float>(y), *cr = cw.ptr<float>(y);
        for (int x = 0; x < cols; ++x) {
            wr[x] = static_cast<float>(p[x]);
            cr[x] = wr[x] + shift;
        }
    }
    {
        const double varW = cw.dot(cw);
        const double gain = varW > 1e-6 ? cw.dot(ref.tCentred) / varW : 1.0;
        if (gain > 1.0) {
            const double a = std::min(gain, kMaxDefectGain);
            w.convertTo(w, CV_32F, a, ref.meanT - a * meanW);
        }
    }
    // The grey term: the local deviations' difference in units of their spreads (both box filtered);
    // the edge term: the Sobel magnitudes' difference in units of the template's strongest edge.
    // Both on fixed scales: a full local inversion (dW = -dT) gives a grey term of 2, and scaling
    // each by its own maximum would blow the resampling noise of a clean copy up to full differences.
    // The filters are OpenCV's; the pixel-wise steps are worked out in one pass, each rounded as the
    // matrix operations round it (the products of the magnitude and the weighted sum fused), so the
    // count is the same to the pixel.
    cv::Mat wMean, dW(rows, cols, CV_32F), dW2(rows, cols, CV_32F), sW, wx, wy;
    cv::boxFilter(w, wMean, CV_32F, box);
    for (int y = 0; y < rows; ++y) {
        const float *wr = w.ptr<float>(y), *mr = wMean.ptr<float>(y);
        float *dr = dW.ptr<float>(y), *d2 = dW2.ptr<float>(y);
        for (int x = 0; x < cols; ++x) {
            dr[x] = wr[x] - mr[x];
            d2[x] = dr[x] * dr[x];
        }
    }
    cv::boxFilter(dW2, sW, CV_32F, box);
    cv::Sobel(w, wx, CV_32F, 1, 0, 3);
    cv::Sobel(w, wy, CV_32F, 0, 1, 3);
    const float toEdge = ref.maxT > 1e-6 ? static_cast<float>(1.0 / ref.maxT) : 1.0f;
    // The outermost ring of pixels compares the part's outline with whatever surrounds the copy, a
    // fraction of a pixel off: on a small template's few pixels that alone exceeded the share. It is
    // left out of the count where an inside remains.
    const bool inside = cols > 2 && rows > 2;
    const int y0 = inside ? 1 : 0, y1 = inside ? rows - 1 : rows, x0 = inside ? 1 : 0, x1 = inside ? cols - 1 : cols;
    long long over = 0;
    for (int y = y0; y < y1; ++y) {
        const float *dr = dW.ptr<float>(y), *sr = sW.ptr<float>(y), *xr = wx.ptr<float>(y), *yr = wy.ptr<float>(y);
        const float *dT = ref.dT.ptr<float>(y), *sT = ref.sT.ptr<float>(y), *mT = ref.mT.ptr<float>(y);
        for (int x = x0; x < x1; ++x) {
            const float spreadW = std::sqrt(sr[x]) + 1.0f;
            float g = std::fabs(dr[x] - dT[x]) / (0.5f * (spreadW + sT[x]));
            const float magnitude = std::sqrt(std::fma(xr[x], xr[x], yr[x] * yr[x]));
            float e = std::fabs(magnitude - mT[x]);
            if (ref.maxT > 1e-6)
                e *= toEdge;
            e = std::min(e, 1.0f);
            g = std::min(g * 0.5f, 1.0f);
            const float combined = std::fma(g, 0.35f, e * 0.65f);
            over += combined > 0.35f ? 1 : 0;
        }
    }
    ratio = static_cast<double>(over) / (static_cast<double>(y1 - y0) * (x1 - x0));
    const double brightness = std::fabs(meanW - ref.meanT8) / 255.0;
    allowed = maxDefectRatio + 0.25 * brightness;
}

void EdgeTemplateMatcher::measureDefect(const eMatchResult &hit, float maxDefectRatio, double &ratio,
                                        double &allowed) const
{
    const DefectReference &ref = *defectReference;
    const cv::Mat &t8 = ref.t8;
    const int tw = templatePyramid.first().width;
    const int th = templatePyramid.first().height;
    // Template pixel (u, v) lies at offset (u - tw/2, v - th/2) from the pose centre, as its features
    // do. The patch is cut at full resolution and halved as the template was, so that both sides of
    // the comparison went through the same resampling.
    const double radian = hit.angle * kPi / 180.0;
    const double c = std::cos(radian), s = std::sin(radian);
    const double ox = -tw * 0.5, oy = -th * 0.5;
    const cv::Matx23d toSearch(c, -s, hit.x + ox * c - oy * s, s, c, hit.y + ox * s + oy * c);
    cv::Mat patch(th, tw, CV_8UC1);
    cv::warpAffine(searchGray, patch, toSearch, patch.size(), cv::INTER_LINEAR | cv::WARP_INVERSE_MAP,
                   cv::BORDER_CONSTANT, cv::Scalar(0));
    while (patch.cols > t8.cols || patch.rows > t8.rows)
        patch = halved(patch);
    if (patch.cols != t8.cols || patch.rows != t8.rows)
        patch = grayMatOf(imageOf(patch)
                              .scaled(t8.cols, t8.rows, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_Grayscale8))
                    .clone();
    compareWithReference(patch, ref, maxDefectRatio, ratio, allowed);
}

QList<eMatchResult> EdgeTemplateMatcher::keepWhole(const QList<eMatchResult> &hits, const std::vector<double> &ratios,
                                                   const std::vector<double> &allowances, float maxDefectRatio)
{
    QList<eMatchResult> kept;
    for (qsizetype i = 0; i < hits.size(); ++i) {
        const double ratio = ratios[static_cast<size_t>(i)], allowed = allowances[static_cast<size_t>(i)];
        if (ratio <= allowed) {
            kept.append(hits[i]);
        } else {
            qDebug() << "  缺陷过滤: 综合差异占比" << ratio << ">" << allowed << "(原始阈值" << maxDefectRatio
                     << "+亮度补偿" << allowed - maxDefectRatio << ")";
        }
    }
    return kept;
}

float EdgeTemplateMatcher::computeGraynessConsistency(float x, float y, float angle)
{
    // The full-resolution template: the window below has the size of template level 0.
    const cv::Mat &templ = templateFullGray;
    if (templ.empty() || searchGray.empty() || templatePyramid.isEmpty())
        return 0.0f;
    const float cx = templ.cols * 0.5f;
    const float cy = templ.rows * 0.5f;
    cv::Mat rotation = cv::getRotationMatrix2D(cv::Point2f(cx, cy), -angle, 1.0);
    rotation.at<double>(0, 2) += x - cx;
    rotation.at<double>(1, 2) += y - cy;
    const int tw = templatePyramid.first().width;
    const int th = templatePyramid.first().height;
    const int left = static_cast<int>(x - tw / 2.0f);
    const int top = static_cast<int>(y - th / 2.0f);
    if (left < 0 || top < 0 || left + tw > searchGray.cols || top + th > searchGray.rows)
        return 0.0f;
    cv::Mat warped;
    cv::warpAffine(templ, warped, rotation, searchGray.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(0));
    const cv::Rect window(left, top, tw, th);
    cv::Mat a, b;
    searchGray(window).convertTo(a, CV_32F);
    warped(window).convertTo(b, CV_32F);
    a -= cv::mean(a)[0];
    b -= cv::mean(b)[0];
    const double num = a.dot(b);
    const double den = std::sqrt(a.dot(a) * b.dot(b));
    if (den < 1e-6)
        return 0.0f;
    return static_cast<float>((num / den + 1.0) * 0.5);
}

void EdgeTemplateMatcher::resolveAngleAmbiguity(const SearchLevel &searchLevel, const TemplateLevel &templateLevel,
                                                QList<eMatchResult> &results)
{
    if (results.isEmpty()) {
        qDebug() << "[resolveAngleAmbiguity] 结果为空，跳过";
        return;
    }
    const qsizetype count = results.size();
    qDebug() << "\n=== [resolveAngleAmbiguity] 开始角度消歧 ===";
    qDebug() << "待处理结果数量:" << count;
    for (qsizetype i = 0; i < count; ++i) {
        eMatchResult &r = results[i];
        const float theta = r.angle;
        float flipped = theta + 180.0f;
        while (flipped > 180.0f)
            flipped -= 360.0f;
        while (flipped < -180.0f)
            flipped += 360.0f;
        qDebug() << "\n--- 处理结果 #" << i + 1 << "/" << count << "---";
        qDebug() << "  原始: angle=" << theta << "score(subpixel)=" << r.score << "pos=(" << r.x << "," << r.y << ")";
        qDebug() << "  对 Flip: angle=" << flipped;
        const float s0 = calculateSimilarity(searchLevel, templateLevel, r.x, r.y, theta, 0.0f, 0, numLevels - 1);
        const float s1 = calculateSimilarity(searchLevel, templateLevel, r.x, r.y, flipped, 0.0f, 0, numLevels - 1);
        qDebug() << "  全特征分数 - 原始:" << s0 << "翻转:" << s1;
        const float ratio = s0 > 1e-6f ? s1 / s0 : 0.0f;
        bool turn = false;
        if (s1 > 1.05f * s0) {
            qDebug() << "  [判定] 翻转分数明显更高 (ratio=" << ratio << ")";
            turn = true;
        } else if (std::fabs(s0 - s1) < 0.05f || ratio > 0.95f) {
            qDebug() << "  [判定] 边缘分数过于接近 (gap=" << std::fabs(s0 - s1) << ", ratio=" << ratio << ")，进入灰度仲裁";
            const float g0 = computeGraynessConsistency(r.x, r.y, theta);
            const float g1 = computeGraynessConsistency(r.x, r.y, flipped);
            qDebug() << "  灰度一致性(NCC) - 原始:" << g0 << "翻转:" << g1;
            turn = g1 > g0;
            if (turn)
                qDebug() << "  [灰度仲裁] 翻转更优 (+" << g1 - g0 << ")";
            else
                qDebug() << "  [灰度仲裁] 原始更优 (+" << g0 - g1 << ")";
        } else {
            qDebug() << "  [判定] 原始角度边缘分数优势明显，保持原角度";
        }
        if (turn) {
            qDebug() << "  [修正] 结果 #" << i + 1 << " 角度 " << theta << " -> " << flipped;
            r.angle = flipped;
            r.score = s1;
        } else {
            qDebug() << "  [保持] 结果 #" << i + 1 << " 角度保持 " << theta;
            r.score = s0;
        }
    }
    qDebug() << "=== [resolveAngleAmbiguity] 结束 ===\n";
}
