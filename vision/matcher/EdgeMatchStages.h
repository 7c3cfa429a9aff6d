#pragma once

// The edge matcher's stages, shared by its files: the pyramid and gradients (EdgeMatchPyramid), the
// coarse scan and the grid scoring (EdgeMatchCoarse), the refinement (EdgeMatchRefine), the rescoring
// and defect check (EdgeMatchDefects) and the search that runs them (EdgeTemplateMatcher). Each vector
// kernel lies beside its scalar twin; edgeAvx2() is the one dispatch between them.

#include "EdgeTemplateMatcher.h"
#include "MatchWorkers.h"

#include <QList>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <opencv2/core/hal/intrin.hpp>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif
#include <opencv2/imgproc.hpp>

namespace edgematch {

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
// Share of the minimum a hit must reach on the full size to be scored again out of focus, and the
// blurs (Gaussian sigma, pixels) of the template it is scored against.
constexpr float kSoftShare = 0.7f;
constexpr std::array<double, 4> kSoftBlurs {1.0, 1.5, 2.25, 3.0};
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

std::vector<TurnedFeature> turnFeatures(const QList<EdgeFeature> &features, float angle);

// The gradient maps of a level as the scorers read them.
struct LevelView
{
    const float *gx = nullptr;
    const float *gy = nullptr;
    const float *magnitude = nullptr;
    int width = 0;
    int height = 0;
};

inline LevelView viewOf(const EdgeTemplateMatcher::SearchLevel &level)
{
    return {level.gx.constData(), level.gy.constData(), level.magnitude.constData(), level.width, level.height};
}

struct SimilarityRule
{
    float minMagnitude;
    float minAgreement;
    float minFraction;
};

inline SimilarityRule ruleFor(int level, int topLevel)
{
    return level == topLevel ? SimilarityRule {0.5f, 0.3f, 0.15f} : SimilarityRule {1.0f, 0.5f, 0.3f};
}

float similarityOf(const LevelView &search, const std::vector<TurnedFeature> &features,
                   float x, float y, float earlyStopScore, const SimilarityRule &rule);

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
int fewestAgreeing(int n, float fraction);

#if defined(__x86_64__) || defined(__i386__)
extern const bool kCpuAvx2;
// The one dispatch between the vector kernels and their scalar twins.
extern std::atomic<bool> gEdgeAvx2;
inline bool edgeAvx2()
{
    return gEdgeAvx2.load(std::memory_order_relaxed);
}
#endif

void similarityBlock(const LevelView &search, const std::vector<TurnedFeature> &features,
                     int cx, int cy, int radius, const SimilarityRule &rule, float *scores, float beat = -1.0f);

// The coarsest level is scanned on a grid of several pixels, so a true pose is missed by up to half a
// step, and there the thin edges of a small level no longer line up with the features. The scan
// therefore reads, for each feature, the best direction found within half a step of its pixel:
// gradient directions quantised to 16 sectors of 22.5 degrees and spread as a bit mask.
constexpr int kSectors = 16;

int sectorOf(float dx, float dy);

// agreement[s][half][bits]: the best cosine between sector s and the sectors of 8 bits of a mask
// (-2 for no bits).
using AgreementTable = std::array<std::array<std::array<float, 256>, 2>, kSectors>;

struct SpreadDirections
{
    std::vector<uint16_t> mask; // bit k: a direction of sector k lies within the spread of the pixel
    int width = 0;
    int height = 0;
};

// Only gradients of at least minMagnitude are spread: the weak ones of noise and flat areas would
// otherwise fill every mask.
SpreadDirections spreadDirections(const LevelView &level, float minMagnitude, int radius);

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
uint64_t nextStage();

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

// What the coarse scan of a template level needs besides the frame, worked out once for the level:
// the turned features of every angle and where they read, and each sector's agreement bytes.
struct CoarsePlanData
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

void planCoarse(EdgeTemplateMatcher::CoarsePlan &plan, const SimilarityRule &rule);

// Every grid pose of every angle, scored as similarityOfSpread does. Each sector's agreement with the
// spread directions is laid out as bytes over a band of rows, and beside them a byte for each pixel
// without a direction in reach (a feature similarityOfSpread skips), so that a row of poses sums its
// features' bytes 8 poses at a time. The sums bound the exact score from above, and the early stop
// (which skipped features after the last one with a direction never check) from below: only poses
// that can reach both are scored exactly, so the scan finds what scoring every pose would.
CoarseScan scanCoarse(EdgeTemplateMatcher::CoarsePlan &plan, const SpreadDirections &spread, float stopScore,
                      float keepScore, const SimilarityRule &rule);

void similaritySubpixelBlock(const LevelView &search,
                             const std::vector<TurnedFeature> &features, int cx, int cy, int radius, float *scores,
                             float beat = -1.0f);

// Half the size (integer division) as the mean of each 2 x 2 block: the pyramid of the template, of
// the search image and of a compared patch. An odd last row or column is left out, so that every
// pixel of a level lies exactly under its four of the level below.
cv::Mat halved(const cv::Mat &image);

// A small level's gradients fetched into this thread's cache once, on its first task of a stage:
// the stage's reads at the features of its poses then find them there, where another thread wrote
// them. Larger levels are read near each candidate only.
void warmLevel(const LevelView &level, uint64_t stage);

QImage imageOf(const cv::Mat &grey);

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
int featureReach(const TemplateLevel &level);

// The coarse scan's grid on a level: its step, the spread that each grid pose stands for, and the
// angle step.
struct CoarseGrid
{
    int step = 1;
    int spreadRadius = 1;
    int angleStep = 10;
};

CoarseGrid coarseGridOf(const TemplateLevel &templ);

// Feature reads of a coarse scan of a level of that size: grid poses, angles and features.
double coarseScanWork(const TemplateLevel &templ, int width, int height);

// A function object, so that the sorts call it inline.
constexpr auto byScore = [](const eMatchResult &a, const eMatchResult &b) { return a.score > b.score; };

void keepBest(QList<eMatchResult> &list, qsizetype count);

cv::Mat grayMatOf(const QImage &gray);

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
                bool climb = false);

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

// The coarse and the fine grey fit of the template.
struct GreyFitsData
{
    GreyFit coarse, fine;

    GreyFitsData(const cv::Mat &templ, const cv::Mat &searchFrame, int coarseStride, int fineStride, bool fineCheckered)
        : coarse(templ, searchFrame, coarseStride), fine(templ, searchFrame, fineStride, fineCheckered)
    {
    }
};

// The pose of a hit finished on the grey fit, within a pixel and two degrees of the start: Newton
// steps along x, y and angle at once, each axis's from the fit a step either way (the top of the
// parabola through the three), first on the coarse fit (fewer samples) from steps of a quarter pixel
// and half a degree, then on the fine one from a sixteenth. A step that does not gain gives way to
// the best of the six neighbours, or ends the phase.
void polishPose(const GreyFit &coarse, const GreyFit &fine, eMatchResult &hit);

// A level's features turned to a whole degree, worked out by the first search that asks and kept
// for the template: the searches below the coarsest level turn them to whole degrees only, each
// candidate to several. Levels of many features are turned each time.
struct TurnedLevelsData
{
    static constexpr int kLowest = -200, kHighest = 200;
    static constexpr qsizetype kMostFeatures = 1024;

    struct Turn
    {
        std::atomic<int> state {0}; // 0 not yet, 1 being set, 2 set
        std::vector<TurnedFeature> features;
    };

    explicit TurnedLevelsData(qsizetype levels) : turns(static_cast<size_t>(levels))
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

// The template's side of the defect comparison, the same for every patch.
struct DefectReferenceData
{
    cv::Mat t8, t, tCentred, tMean, dT, sT, mT;
    double meanT = 0.0, maxT = 0.0, meanT8 = 0.0;
    cv::Size box;

    explicit DefectReferenceData(const cv::Mat &templ8)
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

// A level's part of the search: its template level, its gradients and rule, and how far apart the
// pre-screening keeps its candidates. Candidates closer than a tenth of the level merge there: the
// distance follows the template's size instead (a tenth of five times it), since on a level many
// times the template's size a tenth would merge neighbouring parts, and on a close-up of a few
// parts it would keep dozens of candidates on each.
struct LevelStage
{
    const TemplateLevel &templ;
    LevelView level;
    SimilarityRule rule;
    int screenWidth;
    int screenHeight;
};

inline LevelStage levelStage(const TemplateLevel &templ, const LazyGradients &gradients, int level, int start)
{
    return {templ, gradients.view(), ruleFor(level, start), 5 * templ.width, 5 * templ.height};
}

// One match's search: what it was asked, the frame's levels and where it starts; the hits finished
// with their refinement.
struct SearchData
{
    float minScore = 0.0f;
    int maxCount = 0;
    float maxDefectRatio = 0.0f;
    int levels = 0; // searched
    int top = 0;    // the coarsest of them
    int start = 0;  // the one the coarse scan runs on
    std::vector<cv::Mat> greys;
    std::vector<LazyGradients> gradients;
    // Finished on the grey fit, checked for defects, or both.
    bool polish = false;
    bool check = false;
    struct Finished
    {
        bool done = false;
        eMatchResult pose;
        double ratio = 0.0, allowance = 0.0;
    };
    std::vector<Finished> finished; // by candidate of the full size
    // By candidate of the full size: placed by the template out of focus.
    std::vector<bool> blurred;
};

} // namespace edgematch

struct EdgeTemplateMatcher::CoarsePlan : edgematch::CoarsePlanData
{};

struct EdgeTemplateMatcher::GreyFits : edgematch::GreyFitsData
{
    using GreyFitsData::GreyFitsData;
};

struct EdgeTemplateMatcher::TurnedLevels : edgematch::TurnedLevelsData
{
    using TurnedLevelsData::TurnedLevelsData;
};

struct EdgeTemplateMatcher::DefectReference : edgematch::DefectReferenceData
{
    using DefectReferenceData::DefectReferenceData;
};

struct EdgeTemplateMatcher::Search : edgematch::SearchData
{
};
