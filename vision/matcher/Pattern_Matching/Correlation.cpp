/*
 * Scores a template against 8-bit images by correlation coefficient and picks peaks from the score
 * maps. Raw correlations are written into the result map first, and a second pass replaces each in
 * place by its coefficient, from the window's sum and sum of squares. Small rotated windows get
 * both steps with running sums instead of integral images. The peak helpers blank the area round a
 * taken peak and look for the next, some keeping maxima per row or block to avoid a full rescan.
 * Scratch buffers belong to the thread and are overwritten by its next call.
 */
#include "Correlation.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include <opencv2/core/hal/intrin.hpp>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif
#include <opencv2/imgproc.hpp>

namespace template_matching {

namespace {

// Sum of products of n bytes (n a multiple of 16 lanes); exact in 32 bits for n < 33000.
inline int dot8u(const uchar *a, const uchar *b, int n)
{
#if CV_SIMD128
    cv::v_int32x4 acc = cv::v_setzero_s32();
    for (int j = 0; j < n; j += 16) {
        cv::v_uint8x16 va = cv::v_load(a + j);
        cv::v_uint8x16 vb = cv::v_load(b + j);
        cv::v_uint16x8 a0, a1, b0, b1;
        cv::v_expand(va, a0, a1);
        cv::v_expand(vb, b0, b1);
        // Bytes widened to 16 bits are at most 255, so reading them as signed changes nothing, and
        // v_dotprod can add neighbouring products into 32-bit lanes.
        acc += cv::v_dotprod(cv::v_reinterpret_as_s16(a0), cv::v_reinterpret_as_s16(b0));
        acc += cv::v_dotprod(cv::v_reinterpret_as_s16(a1), cv::v_reinterpret_as_s16(b1));
    }
    return cv::v_reduce_sum(acc);
#else
    int sum = 0;
    for (int j = 0; j < n; ++j)
        sum += int(a[j]) * int(b[j]);
    return sum;
#endif
}

#if defined(__x86_64__) || defined(__i386__)
// Multiplies 16 byte pairs and adds neighbours, giving eight 32-bit sums of at most 2 * 255 * 255
// = 130050 each. The loads are unaligned because a placement can start at any column.
__attribute__((target("avx2"))) inline __m256i product(const uchar *a, const uchar *b)
{
    const __m128i a0 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(a));
    const __m128i b0 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(b));
    return _mm256_madd_epi16(_mm256_cvtepu8_epi16(a0), _mm256_cvtepu8_epi16(b0));
}

// One output row with AVX2, four outputs at a time sharing the template loads. The products gather
// in 32-bit lanes and move to 64 bits before the sum of a register could overflow.
__attribute__((target("avx2"))) inline void correlateRowAvx2(const cv::Mat &src, const cv::Mat &templ, int paddedWidth,
                                                      int rows, int y, int outCols, float *out)
{
    const int chunks = paddedWidth / 16;
    // The eight lanes of a register gain at most 8 * 2 * 255 * 255 per chunk.
    const int flushRows = std::max(1, static_cast<int>(2147483647LL / (8LL * 130050LL * chunks)));
    // Groups of four; the last group of a row wider than four overlaps the one before instead of
    // leaving single outputs (each output is its own exact sum).
    int x = 0;
    for (; outCols >= 4; x += 4) {
        // With 10 outputs the groups start at 0, 4 and, moved back from 8, at 6; outputs 6 and 7
        // are computed twice with the same result.
        x = std::min(x, outCols - 4);
        int64_t total[4] = {0, 0, 0, 0};
        __m256i acc0 = _mm256_setzero_si256(), acc1 = acc0, acc2 = acc0, acc3 = acc0;
        int pending = 0;
        for (int k = 0; k < rows; ++k) {
            const uchar *a = src.ptr<uchar>(y + k) + x;
            const uchar *b = templ.ptr<uchar>(k);
            for (int c = 0; c < paddedWidth; c += 16) {
                // One template block serves four placements, whose image blocks start 0 to 3 bytes
                // further right. The last of them reads up to the end of the image's right
                // padding, so the image must be padded by as much as the template.
                const __m256i tb = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(b + c)));
                acc0 = _mm256_add_epi32(acc0, _mm256_madd_epi16(_mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(a + c))), tb));
                acc1 = _mm256_add_epi32(acc1, _mm256_madd_epi16(_mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(a + c + 1))), tb));
                acc2 = _mm256_add_epi32(acc2, _mm256_madd_epi16(_mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(a + c + 2))), tb));
                acc3 = _mm256_add_epi32(acc3, _mm256_madd_epi16(_mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(a + c + 3))), tb));
            }
            if (++pending == flushRows || k + 1 == rows) {
                // The nested adds leave, in each 128-bit half, one partial sum for each of acc0 to
                // acc3 in that order; adding the two halves completes the four totals.
                const __m256i s = _mm256_hadd_epi32(_mm256_hadd_epi32(acc0, acc1), _mm256_hadd_epi32(acc2, acc3));
                alignas(16) int32_t sums[4];
                _mm_store_si128(reinterpret_cast<__m128i *>(sums),
                                _mm_add_epi32(_mm256_castsi256_si128(s), _mm256_extracti128_si256(s, 1)));
                for (int i = 0; i < 4; ++i)
                    total[i] += sums[i];
                acc0 = acc1 = acc2 = acc3 = _mm256_setzero_si256();
                pending = 0;
            }
        }
        for (int i = 0; i < 4; ++i)
            out[x + i] = static_cast<float>(total[i]);
        // The group that ends at the last column finishes the row. Setting x to outCols also keeps
        // the single-output loop below from running.
        if (x + 4 == outCols) {
            x = outCols;
            break;
        }
    }
    // Reached with work to do only when the map has fewer than four columns.
    for (; x < outCols; ++x) {
        int64_t total = 0;
        __m256i acc = _mm256_setzero_si256();
        int pending = 0;
        for (int k = 0; k < rows; ++k) {
            const uchar *a = src.ptr<uchar>(y + k) + x;
            const uchar *b = templ.ptr<uchar>(k);
            for (int c = 0; c < chunks; ++c)
                acc = _mm256_add_epi32(acc, product(a + 16 * c, b + 16 * c));
            if (++pending == flushRows || k + 1 == rows) {
                // Lanes 0 and 4 now hold the sums of the lower and upper half; the other lanes are
                // partial or repeated sums and are not read.
                const __m256i s = _mm256_hadd_epi32(_mm256_hadd_epi32(acc, acc), acc);
                total += _mm256_extract_epi32(s, 0) + _mm256_extract_epi32(s, 4);
                acc = _mm256_setzero_si256();
                pending = 0;
            }
        }
        out[x] = static_cast<float>(total);
    }
}

// Rows first to last - 1 of the map in one call: a call per row would pay the switch between vector
// widths each time.
__attribute__((target("avx2"))) void correlateRowsAvx2(const cv::Mat &src, const cv::Mat &templ, int paddedWidth,
                                                       int rows, int first, int last, cv::Mat &result)
{
    for (int y = first; y < last; ++y)
        correlateRowAvx2(src, templ, paddedWidth, rows, y, result.cols, result.ptr<float>(y));
}

// Determined once at start-up. The functions compiled for AVX2 may be entered only when this is
// true, since a processor without those instructions would stop at the first one.
const bool kHaveAvx2 = __builtin_cpu_supports("avx2");
#endif

// Rows first to last - 1 of the map: for each x the sum over template rows of the row dot products.
void correlateRows(const cv::Mat &paddedSrc, const cv::Mat &paddedTempl, int paddedWidth, int rows, int first,
                   int last, cv::Mat &result)
{
#if defined(__x86_64__) || defined(__i386__)
    if (kHaveAvx2) {
        correlateRowsAvx2(paddedSrc, paddedTempl, paddedWidth, rows, first, last, result);
        return;
    }
#endif
    for (int y = first; y < last; ++y) {
        float *out = result.ptr<float>(y);
        for (int x = 0; x < result.cols; ++x) {
            // One row fits in 32 bits but the whole template may not: 256 by 256 pixels of 255
            // against the same give 65536 * 65025, about 4.26e9.
            int64_t sum = 0;
            for (int k = 0; k < rows; ++k)
                sum += dot8u(paddedSrc.ptr<uchar>(y + k) + x, paddedTempl.ptr<uchar>(k), paddedWidth);
            out[x] = static_cast<float>(sum);
        }
    }
}

// The correlation coefficient of a window from its raw correlation, its sum s and its sum of squares q.
inline float coefficient(float raw, double s, double q, double templMean, double templNorm, double invArea)
{
    const double num = raw - s * templMean;
    // Summed squared deviation of the window from its own mean; rounding could push it just below
    // 0, which would break the square root.
    const double d = std::max(q - s * s * invArea, 0.0);
    // An almost flat window gets t = 0 and so scores 0. For example, 100 pixels of value 10 have s
    // = 1000 and q = 10000, so d = 10000 - 1000000 / 100 = 0.
    const double t = d <= std::min(0.5, q * 1.1920928955078125e-06) ? 0.0 : std::sqrt(d) * templNorm;
    double value;
    if (std::fabs(num) < t)
        value = num / t;
    else if (std::fabs(num) < t * 1.125)
        value = num > 0 ? 1.0 : -1.0;
    else
        value = 0.0;
    return static_cast<float>(value);
}

#if defined(__x86_64__) || defined(__i386__)
// coefficient() for a row of the map from the integral images' rows above (s0, q0) and below (s1, q1)
// the placements, four at a time in double precision (the same operations in the same order, so the
// same values), the rest one by one.
__attribute__((target("avx2"))) void coefficientRowAvx2(const double *s0, const double *s1, const double *q0,
                                                        const double *q1, int tw, int cols, double templMean,
                                                        double templNorm, double invArea, float *out)
{
    const __m256d mean = _mm256_set1_pd(templMean);
    const __m256d norm = _mm256_set1_pd(templNorm);
    const __m256d area = _mm256_set1_pd(invArea);
    const __m256d zero = _mm256_setzero_pd();
    const __m256d half = _mm256_set1_pd(0.5);
    const __m256d epsilon = _mm256_set1_pd(1.1920928955078125e-06);
    const __m256d margin = _mm256_set1_pd(1.125);
    const __m256d one = _mm256_set1_pd(1.0);
    const __m256d sign = _mm256_set1_pd(-0.0);
    int x = 0;
    for (; x + 4 <= cols; x += 4) {
        // Window sum from four corners of the integral image, subtracted in the scalar code's
        // order. The rightmost load ends at column cols - 1 + tw, the last one the integral image
        // has.
        const __m256d s = _mm256_add_pd(_mm256_sub_pd(_mm256_sub_pd(_mm256_loadu_pd(s1 + x + tw), _mm256_loadu_pd(s1 + x)),
                                                      _mm256_loadu_pd(s0 + x + tw)),
                                        _mm256_loadu_pd(s0 + x));
        const __m256d q = _mm256_add_pd(_mm256_sub_pd(_mm256_sub_pd(_mm256_loadu_pd(q1 + x + tw), _mm256_loadu_pd(q1 + x)),
                                                      _mm256_loadu_pd(q0 + x + tw)),
                                        _mm256_loadu_pd(q0 + x));
        // out still holds the raw correlations here and is overwritten below, so a row must go
        // through this function only once.
        const __m256d raw = _mm256_cvtps_pd(_mm_loadu_ps(out + x));
        const __m256d num = _mm256_sub_pd(raw, _mm256_mul_pd(s, mean));
        // max(v, 0) and min(0.5, v) as std::max and std::min give them for finite values.
        const __m256d d = _mm256_max_pd(_mm256_sub_pd(q, _mm256_mul_pd(_mm256_mul_pd(s, s), area)), zero);
        const __m256d flat = _mm256_cmp_pd(d, _mm256_min_pd(half, _mm256_mul_pd(q, epsilon)), _CMP_LE_OQ);
        // Lanes marked flat are cleared to 0, so neither comparison below can hold for them and
        // they end as 0.
        const __m256d t = _mm256_andnot_pd(flat, _mm256_mul_pd(_mm256_sqrt_pd(d), norm));
        const __m256d magnitude = _mm256_andnot_pd(sign, num);
        const __m256d inside = _mm256_cmp_pd(magnitude, t, _CMP_LT_OQ);
        const __m256d near = _mm256_cmp_pd(magnitude, _mm256_mul_pd(t, margin), _CMP_LT_OQ);
        // The sign bit of num placed on 1.0, giving 1 or -1 per lane.
        const __m256d unit = _mm256_or_pd(_mm256_and_pd(num, sign), one);
        const __m256d positive = _mm256_cmp_pd(num, zero, _CMP_GT_OQ);
        const __m256d negative = _mm256_cmp_pd(num, zero, _CMP_LT_OQ);
        // Outside the margin, or exactly 0 within it: 0.
        const __m256d clipped = _mm256_and_pd(_mm256_and_pd(near, _mm256_or_pd(positive, negative)), unit);
        // Lanes with t = 0 divide by zero here, but inside is false for them, so the blend drops
        // the infinity or NaN.
        const __m256d value = _mm256_blendv_pd(clipped, _mm256_div_pd(num, t), inside);
        _mm_storeu_ps(out + x, _mm256_cvtpd_ps(value));
    }
    for (; x < cols; ++x) {
        const double sv = s1[x + tw] - s1[x] - s0[x + tw] + s0[x];
        const double qv = q1[x + tw] - q1[x] - q0[x + tw] + q0[x];
        out[x] = coefficient(out[x], sv, qv, templMean, templNorm, invArea);
    }
}
#endif

// Template rows padded with zeros to whole vectors.
const cv::Mat &paddedTemplate(const cv::Mat &templ)
{
    // Rounds up to a multiple of 16: 20 becomes 32, while 32 stays 32.
    const int paddedWidth = (templ.cols + 15) & ~15;
    // The returned reference points at this buffer, so it holds the template only until the same
    // thread calls again.
    thread_local cv::Mat padded;
    padded.create(templ.rows, paddedWidth, CV_8U);
    // create() keeps old contents when the shape fits, so the padding is cleared on each call. Its
    // zeros cancel the image pixels that a padded read takes in beyond the template's true width.
    if (paddedWidth > templ.cols)
        padded(cv::Rect(templ.cols, 0, paddedWidth - templ.cols, templ.rows)).setTo(0);
    templ.copyTo(padded(cv::Rect(0, 0, templ.cols, templ.rows)));
    return padded;
}

} // namespace

// Fills result with one raw sum per placement: a 100 by 80 image and a 20 by 10 template give 81
// by 71. result is released when the template is empty or does not fit. Both images must be 8-bit
// with one channel, as the rows are read as plain bytes.
void crossCorrelate8u(const cv::Mat &src, const cv::Mat &templ, cv::Mat &result)
{
    const int outRows = src.rows - templ.rows + 1;
    const int outCols = src.cols - templ.cols + 1;
    if (src.empty() || templ.empty() || outRows <= 0 || outCols <= 0) {
        result.release();
        return;
    }
    result.create(outRows, outCols, CV_32F);

    // Template rows padded with zeros to whole vectors; the image padded so that the padded reads
    // of the last columns stay inside the buffer.
    // Scratch buffers live with the thread: the search calls this thousands of times with a few shapes.
    const int paddedWidth = (templ.cols + 15) & ~15;
    const cv::Mat &paddedTempl = paddedTemplate(templ);
    thread_local cv::Mat paddedSrc;
    cv::copyMakeBorder(src, paddedSrc, 0, 0, 0, paddedWidth - templ.cols, cv::BORDER_CONSTANT, cv::Scalar(0));

    // Row chunks are independent and every element is an exact integer sum: the map does not depend
    // on the thread count.
    // Thread-local names would mean the worker's own buffers inside the loop: pass the callers'.
    const cv::Mat &source = paddedSrc;
    const cv::Mat &pattern = paddedTempl;
    cv::parallel_for_(cv::Range(0, outRows), [&](const cv::Range &range) {
        correlateRows(source, pattern, paddedWidth, templ.rows, range.start, range.end, result);
    });
}

// Writes the coefficient map for one pyramid level, or leaves result empty if the template does
// not fit. The two ways of correlating differ only in how the raw map is made; both yield 32-bit
// floats, which CCOEFF_Denominator then converts in place.
void MatchTemplate(cv::Mat &src, s_TemplData *templData, cv::Mat &result, int layer, bool directCorrelation)
{
    const cv::Mat &templ = templData->pyramid[static_cast<size_t>(layer)];
    if (directCorrelation) {
        crossCorrelate8u(src, templ, result);
    } else {
        if (src.rows < templ.rows || src.cols < templ.cols) {
            result.release();
            return;
        }
        cv::matchTemplate(src, templ, result, cv::TM_CCORR);
    }
    if (result.empty())
        return;
    CCOEFF_Denominator(src, templData, result, layer);
}

// Expects result to hold the raw correlations of src with this level's template, and turns them
// into coefficients. Calling it twice on one map would treat coefficients as raw sums.
void CCOEFF_Denominator(cv::Mat &src, s_TemplData *templData, cv::Mat &result, int layer)
{
    const size_t level = static_cast<size_t>(layer);
    // A level flagged uniform scores 1 everywhere, whatever the image shows, and skips the
    // division by its spread.
    if (templData->uniformPerLevel[level]) {
        result = cv::Scalar::all(1);
        return;
    }
    const cv::Mat &templ = templData->pyramid[level];
    thread_local cv::Mat sumBuffer, sqsumBuffer;
    // The integral images have one more row and column than src, so y + th and x + tw exist for
    // the last placement too. Doubles keep these integer sums exact up to 2^53.
    cv::integral(src, sumBuffer, sqsumBuffer, CV_64F, CV_64F);
    const cv::Mat &sum = sumBuffer; // the loop below may run on other threads
    const cv::Mat &sqsum = sqsumBuffer;

    const double templMean = templData->meanPerLevel[level][0];
    const double templNorm = templData->normPerLevel[level];
    const double invArea = templData->invAreaPerLevel[level];
    const int th = templ.rows;
    const int tw = templ.cols;

    cv::parallel_for_(cv::Range(0, result.rows), [&](const cv::Range &range) {
        for (int y = range.start; y < range.end; ++y) {
            const double *s0 = sum.ptr<double>(y);
            const double *s1 = sum.ptr<double>(y + th);
            const double *q0 = sqsum.ptr<double>(y);
            const double *q1 = sqsum.ptr<double>(y + th);
            float *out = result.ptr<float>(y);
#if defined(__x86_64__) || defined(__i386__)
            if (kHaveAvx2) {
                coefficientRowAvx2(s0, s1, q0, q1, tw, result.cols, templMean, templNorm, invArea, out);
                continue;
            }
#endif
            for (int x = 0; x < result.cols; ++x) {
                const double s = s1[x + tw] - s1[x] - s0[x + tw] + s0[x];
                const double q = q1[x + tw] - q1[x] - q0[x + tw] + q0[x];
                out[x] = coefficient(out[x], s, q, templMean, templNorm, invArea);
            }
        }
    });
}

// Placements per side of a window scored on its own; wider margins go through the whole images.
constexpr int kMaxWindowSide = 15;

// Scores the template at every shift of up to margin pixels round a rotated position: margin 3
// gives a 7 by 7 map whose middle element has 3 pixels spare on each side. Small 8-bit windows
// take the short way below; the rest are cut out with GetRotatedROI and sent through
// MatchTemplate.
void MatchRotatedWindow(const cv::Mat &frame, s_TemplData *templData, int layer, cv::Point2f corner, double angle,
                        int margin, cv::Mat &result)
{
    const size_t level = static_cast<size_t>(layer);
    const cv::Mat &templ = templData->pyramid[level];
    const cv::Size windowSize(templ.cols + 2 * margin, templ.rows + 2 * margin);
    // The running sums below sit in arrays of kMaxWindowSide entries, so a margin above 7 must not
    // get past this test.
    if (frame.type() != CV_8UC1 || margin < 0 || 2 * margin + 1 > kMaxWindowSide) {
        cv::Mat window;
        GetRotatedROI(const_cast<cv::Mat &>(frame), templ.size(), corner, angle, window, margin);
        MatchTemplate(window, templData, result, layer, true);
        return;
    }
    const int side = 2 * margin + 1;
    result.create(side, side, CV_32F);
    if (templData->uniformPerLevel[level]) {
        result = cv::Scalar::all(1);
        return;
    }

    // The window, with the zero columns the padded template rows read past its right edge.
    const int paddedWidth = (templ.cols + 15) & ~15;
    const int pad = paddedWidth - templ.cols;
    thread_local cv::Mat buffer;
    buffer.create(windowSize.height, windowSize.width + pad, CV_8U);
    // The reused buffer may hold an earlier window's pixels, so the columns beyond the window are
    // cleared on each call.
    for (int y = 0; y < buffer.rows; ++y)
        std::memset(buffer.ptr<uchar>(y) + windowSize.width, 0, static_cast<size_t>(pad));
    // window is a view into buffer: what the warp writes there is what correlateRows reads. It
    // would be lost to the correlation if window were given memory of its own.
    cv::Mat window = buffer(cv::Rect(cv::Point(0, 0), windowSize));
    warpAffineLinear8u(frame, rotatedWindowTransform(frame.size(), corner, angle, margin), window);
    const cv::Mat &paddedSrc = buffer;
    const cv::Mat &paddedTempl = paddedTemplate(templ);
    correlateRows(paddedSrc, paddedTempl, paddedWidth, templ.rows, 0, side, result);

    // Sums and sums of squares of the window's placements: the template's width along each row, then
    // its height down each column (exact integers, as the integral images hold them).
    thread_local std::vector<int64_t> rowSums, rowSquares;
    rowSums.resize(static_cast<size_t>(windowSize.height) * side);
    rowSquares.resize(static_cast<size_t>(windowSize.height) * side);
    for (int y = 0; y < windowSize.height; ++y) {
        const uchar *p = window.ptr<uchar>(y);
        int64_t sum = 0, squares = 0;
        for (int x = 0; x < templ.cols; ++x) {
            sum += p[x];
            squares += p[x] * p[x];
        }
        int64_t *rs = rowSums.data() + static_cast<size_t>(y) * side;
        int64_t *rq = rowSquares.data() + static_cast<size_t>(y) * side;
        rs[0] = sum;
        rq[0] = squares;
        for (int x = 1; x < side; ++x) {
            // Slides the sum by one pixel. With a template 3 wide over 1 2 3 4, the sum goes from
            // 6 to 6 + 4 - 1 = 9 and the squares from 14 to 14 + 16 - 1 = 29.
            const int in = p[x + templ.cols - 1], out = p[x - 1];
            sum += in - out;
            squares += in * in - out * out;
            rs[x] = sum;
            rq[x] = squares;
        }
    }
    const double templMean = templData->meanPerLevel[level][0];
    const double templNorm = templData->normPerLevel[level];
    const double invArea = templData->invAreaPerLevel[level];
    int64_t sums[kMaxWindowSide] = {}, squares[kMaxWindowSide] = {};
    // Adds (sign 1) or removes (sign -1) one window row's sums in all column totals.
    auto add = [&](int row, int sign) {
        const int64_t *rs = rowSums.data() + static_cast<size_t>(row) * side;
        const int64_t *rq = rowSquares.data() + static_cast<size_t>(row) * side;
        for (int x = 0; x < side; ++x) {
            sums[x] += sign * rs[x];
            squares[x] += sign * rq[x];
        }
    };
    // The totals start as those of the top placement, which the loop below needs before its first
    // row.
    for (int y = 0; y < templ.rows; ++y)
        add(y, 1);
    for (int y = 0; y < side; ++y) {
        // Moving down a row brings in the new bottom row and drops the old top one: for a template
        // 10 high, y = 1 adds row 10 and removes row 0. Integers leave no rounding to build up.
        if (y > 0) {
            add(y + templ.rows - 1, 1);
            add(y - 1, -1);
        }
        float *out = result.ptr<float>(y);
        for (int x = 0; x < side; ++x)
            out[x] = coefficient(out[x], static_cast<double>(sums[x]), static_cast<double>(squares[x]), templMean,
                                 templNorm, invArea);
    }
}

// Splits the score map into blocks of twice the template's size and keeps each block's maximum.
// The map's pixels are shared, not copied, so later blanking shows here, but the stored maxima
// change only through UpdateMax.
s_BlockMax::s_BlockMax(cv::Mat map, cv::Size templateSize)
    : scoreMap(map)
{
    const int blockWidth = templateSize.width * 2;
    const int blockHeight = templateSize.height * 2;
    if (blockWidth <= 0 || blockHeight <= 0)
        return;
    const int nx = map.cols / blockWidth;
    const int ny = map.rows / blockHeight;
    // A map smaller than one block gets no blocks; GetMaxValueLoc then returns false and
    // GetNextMaxLoc scans the whole map.
    if (nx == 0 || ny == 0)
        return;
    auto addBlock = [this](const cv::Rect &rect) {
        Block block;
        block.rect = rect;
        cv::minMaxLoc(scoreMap(rect), nullptr, &block.maxValue, nullptr, &block.maxLoc);
        // minMaxLoc counts from the block's corner, so the offset makes it a position in the map.
        block.maxLoc += rect.tl();
        blocks.push_back(block);
    };
    blocks.reserve(static_cast<size_t>(nx) * ny + 2);
    for (int i = 0; i < ny; ++i)
        for (int j = 0; j < nx; ++j)
            addBlock(cv::Rect(j * blockWidth, i * blockHeight, blockWidth, blockHeight));
    const int rx = map.cols - nx * blockWidth;
    const int ry = map.rows - ny * blockHeight;
    // The right strip takes the full height and the bottom strip stops beside it, so no pixel is
    // in two blocks. A 100 by 50 map with 40 by 20 blocks leaves a right strip of 20 by 50 and a
    // bottom strip of 80 by 10.
    if (rx != 0 && ry != 0) {
        addBlock(cv::Rect(nx * blockWidth, 0, rx, map.rows));
        addBlock(cv::Rect(0, ny * blockHeight, nx * blockWidth, ry));
    } else if (rx != 0) {
        addBlock(cv::Rect(nx * blockWidth, 0, rx, map.rows));
    } else if (ry != 0) {
        addBlock(cv::Rect(0, ny * blockHeight, map.cols, ry));
    }
}

// Call after the pixels inside rect have changed. Blocks that do not touch rect keep their stored
// maximum, which still holds.
void s_BlockMax::UpdateMax(cv::Rect rect)
{
    for (Block &block : blocks) {
        const cv::Rect common = block.rect & rect;
        if (common.width <= 0 || common.height <= 0)
            continue;
        cv::minMaxLoc(scoreMap(block.rect), nullptr, &block.maxValue, nullptr, &block.maxLoc);
        block.maxLoc += block.rect.tl();
    }
}

bool s_BlockMax::GetMaxValueLoc(double &value, cv::Point &loc) const
{
    if (blocks.empty())
        return false;
    size_t best = 0;
    for (size_t i = 1; i < blocks.size(); ++i)
        if (blocks[i].maxValue >= blocks[best].maxValue)
            best = i;
    value = blocks[best].maxValue;
    loc = blocks[best].maxLoc;
    return true;
}

// Blanks the placements round a peak that would overlap it too much and returns the area touched.
// The returned rectangle is not clipped to the map and always covers the peak, so callers that
// index with it must clip it first.
cv::Rect suppressAround(cv::Mat &result, cv::Point maxLoc, cv::Size templateSize, double maxOverlap)
{
    const double k = 1.0 - maxOverlap;
    // For a 40 by 20 template, maxOverlap 0.25 and a peak at (100, 50), k is 0.75 and the
    // rectangle starts at (70, 35) with size 60 by 30.
    const cv::Rect rect(static_cast<int>(maxLoc.x - templateSize.width * k),
                        static_cast<int>(maxLoc.y - templateSize.height * k),
                        static_cast<int>(2 * templateSize.width * k), static_cast<int>(2 * templateSize.height * k));
    const cv::Rect clipped = rect & cv::Rect(0, 0, result.cols, result.rows);
    // -1 is the lowest value a coefficient can take, so blanked places lose to every better score.
    if (clipped.width > 0 && clipped.height > 0)
        result(clipped).setTo(cv::Scalar(-1));
    // An overlap share of 1 or more blanks nothing: the peak itself goes, or it would be found forever.
    if (maxLoc.x >= 0 && maxLoc.y >= 0 && maxLoc.x < result.cols && maxLoc.y < result.rows)
        result.at<float>(maxLoc) = -1.0f;
    return rect | cv::Rect(maxLoc, cv::Size(1, 1));
}

// Keeps the maximum of each row of a float map that must have at least one row and one column. The
// map shares its pixels with scores, so next() also blanks the caller's map.
RowMaxima::RowMaxima(cv::Mat scores)
    : map(scores)
    , value(static_cast<size_t>(scores.rows))
    , column(static_cast<size_t>(scores.rows))
{
    for (int y = 0; y < map.rows; ++y)
        rescan(y);
}

void RowMaxima::rescan(int y)
{
    const float *row = map.ptr<float>(y);
    int best = 0;
    for (int x = 1; x < map.cols; ++x)
        if (row[x] > row[best])
            best = x;
    value[static_cast<size_t>(y)] = row[best];
    column[static_cast<size_t>(y)] = best;
}

cv::Point RowMaxima::peak(double &maxValue) const
{
    size_t best = 0;
    for (size_t y = 1; y < value.size(); ++y)
        if (value[y] > value[best])
            best = y;
    maxValue = value[best];
    return cv::Point(column[best], static_cast<int>(best));
}

cv::Point RowMaxima::next(cv::Point maxLoc, cv::Size templateSize, double &maxValue, double maxOverlap)
{
    const cv::Rect rect = suppressAround(map, maxLoc, templateSize, maxOverlap) & cv::Rect(0, 0, map.cols, map.rows);
    // Only these rows were changed by the blanking, so the maxima of the others still hold.
    for (int y = rect.y; y < rect.y + rect.height; ++y)
        rescan(y);
    return peak(maxValue);
}

// Takes the previous peak out of the map and scans all of it for the next; the overload below
// scans only the blocks that changed. maxValue receives the new peak's score, and once everything
// is blanked it is -1.
cv::Point GetNextMaxLoc(cv::Mat &result, cv::Point maxLoc, cv::Size templateSize, double &maxValue,
                        double maxOverlap)
{
    suppressAround(result, maxLoc, templateSize, maxOverlap);
    cv::Point loc;
    cv::minMaxLoc(result, nullptr, &maxValue, nullptr, &loc);
    return loc;
}

cv::Point GetNextMaxLoc(cv::Mat &result, cv::Point maxLoc, cv::Size templateSize, double &maxValue,
                        double maxOverlap, s_BlockMax &blockMax)
{
    const cv::Rect rect = suppressAround(result, maxLoc, templateSize, maxOverlap);
    // Must follow the blanking, or the block would still report the peak just removed.
    blockMax.UpdateMax(rect);
    cv::Point loc;
    if (!blockMax.GetMaxValueLoc(maxValue, loc))
        cv::minMaxLoc(result, nullptr, &maxValue, nullptr, &loc);
    return loc;
}

bool compareScoreBig2Small(const s_MatchParameter &lhs, const s_MatchParameter &rhs)
{
    // Strictly greater, as sorting needs: two equal scores compare false both ways.
    return lhs.score > rhs.score;
}

} // namespace template_matching
