// The edge matcher's refinement: scores on interpolated gradients, the walk to a pose's best, the
// grey fit that finishes a small template's pose.

#include "EdgeMatchStages.h"
#include "PictureFileCheck.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QPainter>
#include <cstring>
#include <limits>

#include <opencv2/imgcodecs.hpp>

namespace edgematch {
namespace {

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
#endif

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

#if defined(__x86_64__) || defined(__i386__)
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
#endif

#if defined(__x86_64__) || defined(__i386__)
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

} // namespace
} // namespace edgematch

namespace edgematch {

void similaritySubpixelBlock(const LevelView &search,
                             const std::vector<TurnedFeature> &features, int cx, int cy, int radius, float *scores,
                             float beat)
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

} // namespace edgematch

using namespace edgematch;

float EdgeTemplateMatcher::calculateSimilaritySubpixel(const SearchLevel &searchLevel,
                                                       const TemplateLevel &templateLevel, float x, float y,
                                                       float angle)
{
    return similaritySubpixelOf(viewOf(searchLevel), turnFeatures(templateLevel.features, angle), x, y, -1.0f);
}

namespace edgematch {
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

} // namespace
} // namespace edgematch

namespace edgematch {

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
                qsizetype searched, float hopeless, bool climb)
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

} // namespace edgematch

void EdgeTemplateMatcher::refineSubpixel(const SearchLevel &searchLevel, const TemplateLevel &templateLevel,
                                         eMatchResult &candidate)
{
    refinePose(viewOf(searchLevel), templateLevel.features, candidate, std::numeric_limits<float>::infinity());
}

namespace edgematch {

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

} // namespace edgematch

// A level below the one the search starts on, searched around each candidate handed down from the
// level above, over a few degrees either way.
QList<eMatchResult> EdgeTemplateMatcher::searchBelow(Search &search, int lvl, const QList<eMatchResult> &handedDown)
{
    const int topLevel = search.top;
    const float minScore = search.minScore;
    const LevelStage stage = levelStage(templatePyramid[lvl], search.gradients[static_cast<size_t>(lvl)], lvl, search.start);
    const TemplateLevel &templ = stage.templ;
    const LevelView level = stage.level;
    const SimilarityRule rule = stage.rule;
    const int screenWidth = stage.screenWidth, screenHeight = stage.screenHeight;
    QList<eMatchResult> found;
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
    return found;
}

// The candidates of the full size placed to a fraction of a pixel and a degree, those that just fail
// it scored again from the half size; a small template's hits finished on its grey levels as they
// come. refinedFrom: the candidate each refined pose comes from.
QList<eMatchResult> EdgeTemplateMatcher::refineCandidates(Search &search, const QList<eMatchResult> &handedDown,
                                                          std::vector<size_t> &refinedFrom)
{
    const float minScore = search.minScore, maxDefectRatio = search.maxDefectRatio;
    const int levels = search.levels;
    std::vector<LazyGradients> &levels_ = search.gradients;
    // The similarity is too flat in the angle to place a small template to a fraction of a degree:
    // such hits' poses are finished on the grey fit (their scores stay those of the refinement).
    const bool polish = search.polish = !templateFullGray.empty() && templateFullGray.total() <= kMaxGreyFitArea;
    const bool check = search.check = maxDefectRatio > 0 && !templateGray.empty() && defectReference;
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
    std::vector<Search::Finished> &finished = search.finished;
    const auto finish = [&](const eMatchResult &refinedPose, Search::Finished &out) {
        out.pose = refinedPose;
        if (polish)
            polishPose(greyFits->coarse, greyFits->fine, out.pose);
        if (check)
            measureDefect(out.pose, maxDefectRatio, out.ratio, out.allowance);
        out.done = true;
    };
    QList<eMatchResult> refined;
    if (!handedDown.isEmpty())
        qDebug() << "开始亚像素精化...";
    {
        const TemplateLevel &templ = templatePyramid.first();
        const LevelView level = levels_.front().view();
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
            levels_[1].ensure(boxes);
            const LevelView upper = levels_[1].view();
            // Its half size must agree as a sharp copy's full size does, halfway from the minimum to
            // a full score: a copy lacking a part (its text) fails the full size for want of those
            // edges and agrees on the half size only about as well.
            const float rescueScore = 0.5f * (1.0f + minScore);
            {
                std::vector<cv::Rect> full;
                const int m0 = featureReach(templ) + 4 * static_cast<int>(kRefineWalk) + 6;
                for (const size_t i : failed)
                    full.emplace_back(static_cast<int>(work[i].x) - m0, static_cast<int>(work[i].y) - m0, 2 * m0 + 1, 2 * m0 + 1);
                levels_[0].ensure(full);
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
        // A copy out of focus loses its fine edges on every level, a small one its half size too: one
        // that fails is scored again against the template blurred as far as soft prints go, whose
        // edges lie where the blur left them. Only near misses: clutter scores far lower.
        // Nor where a copy was found already: the hits there merge into one.
        const float apart = std::max(2.0f, 0.4f * std::min(templ.width, templ.height));
        std::vector<size_t> soft;
        for (size_t i = 0; i < work.size(); ++i) {
            if (work[i].score >= minScore || work[i].score < kSoftShare * minScore)
                continue;
            const bool found = std::any_of(work.begin(), work.end(), [&](const eMatchResult &other) {
                return other.score >= minScore && std::hypot(other.x - work[i].x, other.y - work[i].y) < apart;
            });
            if (!found)
                soft.push_back(i);
        }
        if (!soft.empty() && defectReference) {
            const std::vector<QList<EdgeFeature>> &blurred = outOfFocusFeatures();
            prepareSoftReferences();
            std::vector<cv::Rect> boxes;
            const int margin = featureReach(templ) + 4 * static_cast<int>(kRefineWalk) + 6;
            for (const size_t i : soft)
                boxes.emplace_back(static_cast<int>(work[i].x) - margin, static_cast<int>(work[i].y) - margin,
                                   2 * margin + 1, 2 * margin + 1);
            levels_[0].ensure(boxes);
            std::vector<char> placed(work.size(), 0);
            forEachIndex(static_cast<int>(soft.size()), [&](const cv::Range &r) {
                for (int k = r.start; k < r.end; ++k) {
                    const size_t i = soft[static_cast<size_t>(k)];
                    eMatchResult &result = work[i];
                    // Only a copy that is out of focus: a sharp one lacking a part (its text) also
                    // agrees better with the blurred template, whose fine edges are gone. Where the
                    // sharp template placed it, a blurred one need only lie nearer; where the blurred
                    // one places it, by far.
                    if (!outOfFocus(result, 1.0))
                        continue;
                    eMatchResult best = result;
                    for (const QList<EdgeFeature> &features : blurred) {
                        eMatchResult pose {result.x, result.y, result.angle, 0.0f};
                        refinePose(level, features, pose, kRefineWalk, kRefineFeatures, -1.0f, true);
                        if (pose.score > best.score)
                            best = pose;
                    }
                    if (best.score > result.score && best.score >= minScore && outOfFocus(best)) {
                        result = best;
                        placed[i] = 1;
                    }
                }
            });
            search.blurred.assign(placed.begin(), placed.end());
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
    return refined;
}
