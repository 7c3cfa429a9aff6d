#include "Correlation.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include <opencv2/core/hal/intrin.hpp>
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

} // namespace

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
    const int paddedWidth = (templ.cols + 15) & ~15;
    cv::Mat paddedTempl = cv::Mat::zeros(templ.rows, paddedWidth, CV_8U);
    templ.copyTo(paddedTempl(cv::Rect(0, 0, templ.cols, templ.rows)));
    cv::Mat paddedSrc;
    cv::copyMakeBorder(src, paddedSrc, 0, 0, 0, paddedWidth - templ.cols, cv::BORDER_CONSTANT, cv::Scalar(0));

    // Row chunks are independent and every element is an exact integer sum: the map does not depend
    // on the thread count.
    cv::parallel_for_(cv::Range(0, outRows), [&](const cv::Range &range) {
        for (int y = range.start; y < range.end; ++y) {
            float *out = result.ptr<float>(y);
            for (int x = 0; x < outCols; ++x) {
                int64_t sum = 0;
                for (int k = 0; k < templ.rows; ++k)
                    sum += dot8u(paddedSrc.ptr<uchar>(y + k) + x, paddedTempl.ptr<uchar>(k), paddedWidth);
                out[x] = static_cast<float>(sum);
            }
        }
    });
}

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

void CCOEFF_Denominator(cv::Mat &src, s_TemplData *templData, cv::Mat &result, int layer)
{
    const size_t level = static_cast<size_t>(layer);
    if (templData->uniformPerLevel[level]) {
        result = cv::Scalar::all(1);
        return;
    }
    const cv::Mat &templ = templData->pyramid[level];
    cv::Mat sum, sqsum;
    cv::integral(src, sum, sqsum, CV_64F, CV_64F);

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
            for (int x = 0; x < result.cols; ++x) {
                const double s = s1[x + tw] - s1[x] - s0[x + tw] + s0[x];
                const double q = q1[x + tw] - q1[x] - q0[x + tw] + q0[x];
                const double num = out[x] - s * templMean;
                const double d = std::max(q - s * s * invArea, 0.0);
                const double t = d <= std::min(0.5, q * 1.1920928955078125e-06) ? 0.0 : std::sqrt(d) * templNorm;
                double value;
                if (std::fabs(num) < t)
                    value = num / t;
                else if (std::fabs(num) < t * 1.125)
                    value = num > 0 ? 1.0 : -1.0;
                else
                    value = 0.0;
                out[x] = static_cast<float>(value);
            }
        }
    });
}

s_BlockMax::s_BlockMax(cv::Mat map, cv::Size templateSize)
    : scoreMap(map)
{
    const int blockWidth = templateSize.width * 2;
    const int blockHeight = templateSize.height * 2;
    if (blockWidth <= 0 || blockHeight <= 0)
        return;
    const int nx = map.cols / blockWidth;
    const int ny = map.rows / blockHeight;
    if (nx == 0 || ny == 0)
        return;
    auto addBlock = [this](const cv::Rect &rect) {
        Block block;
        block.rect = rect;
        cv::minMaxLoc(scoreMap(rect), nullptr, &block.maxValue, nullptr, &block.maxLoc);
        block.maxLoc += rect.tl();
        blocks.push_back(block);
    };
    blocks.reserve(static_cast<size_t>(nx) * ny + 2);
    for (int i = 0; i < ny; ++i)
        for (int j = 0; j < nx; ++j)
            addBlock(cv::Rect(j * blockWidth, i * blockHeight, blockWidth, blockHeight));
    const int rx = map.cols - nx * blockWidth;
    const int ry = map.rows - ny * blockHeight;
    if (rx != 0 && ry != 0) {
        addBlock(cv::Rect(nx * blockWidth, 0, rx, map.rows));
        addBlock(cv::Rect(0, ny * blockHeight, nx * blockWidth, ry));
    } else if (rx != 0) {
        addBlock(cv::Rect(nx * blockWidth, 0, rx, map.rows));
    } else if (ry != 0) {
        addBlock(cv::Rect(0, ny * blockHeight, map.cols, ry));
    }
}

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

static cv::Rect suppressAround(cv::Mat &result, cv::Point maxLoc, cv::Size templateSize, double maxOverlap)
{
    const double k = 1.0 - maxOverlap;
    const cv::Rect rect(static_cast<int>(maxLoc.x - templateSize.width * k),
                        static_cast<int>(maxLoc.y - templateSize.height * k),
                        static_cast<int>(2 * templateSize.width * k), static_cast<int>(2 * templateSize.height * k));
    const cv::Rect clipped = rect & cv::Rect(0, 0, result.cols, result.rows);
    if (clipped.width > 0 && clipped.height > 0)
        result(clipped).setTo(cv::Scalar(-1));
    return rect;
}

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
    blockMax.UpdateMax(rect);
    cv::Point loc;
    if (!blockMax.GetMaxValueLoc(maxValue, loc))
        cv::minMaxLoc(result, nullptr, &maxValue, nullptr, &loc);
    return loc;
}

bool compareScoreBig2Small(const s_MatchParameter &lhs, const s_MatchParameter &rhs)
{
    return lhs.score > rhs.score;
}

} // namespace template_matching
