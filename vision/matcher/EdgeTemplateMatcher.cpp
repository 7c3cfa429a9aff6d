#include "EdgeTemplateMatcher.h"
#include "EdgeMatchStages.h"
#include "MatchWorkers.h"
#include "PictureFileCheck.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QPainter>
#include <cstring>
#include <limits>

#include <opencv2/imgcodecs.hpp>

namespace edgematch {

#if defined(__x86_64__) || defined(__i386__)
const bool kCpuAvx2 = __builtin_cpu_supports("avx2");
std::atomic<bool> gEdgeAvx2 {kCpuAvx2};
#endif

} // namespace edgematch

using namespace edgematch;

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

    Search s;
    s.minScore = minScore;
    s.maxCount = maxCount;
    s.maxDefectRatio = maxDefectRatio;
    const int levels = s.levels = std::min<int>(numLevels, static_cast<int>(templatePyramid.size()));
    if (!turnedLevels)
        turnedLevels = std::make_unique<TurnedLevels>(templatePyramid.size());
    // The grey levels, each half the one below; the coarsest level's gradients in full, the finer
    // ones' around the candidates as the search reaches them.
    std::vector<cv::Mat> &greys = s.greys;
    greys.resize(static_cast<size_t>(std::max(levels, 1)));
    greys[0] = searchGray.empty() ? cv::Mat(0, 0, CV_8UC1) : searchGray;
    for (int i = 1; i < levels; ++i)
        greys[static_cast<size_t>(i)] = halved(greys[static_cast<size_t>(i) - 1]);
    std::vector<LazyGradients> &search = s.gradients;
    search.resize(static_cast<size_t>(levels));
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
    const int topLevel = s.top = levels - 1;
    int start = topLevel;
    while (start > 0
           && coarseScanWork(templatePyramid[start - 1], greys[static_cast<size_t>(start) - 1].cols,
                             greys[static_cast<size_t>(start) - 1].rows) <= kCloseUpScanWork)
        --start;
    s.start = start;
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
        // The coarsest level searched is scanned whole, each level below around the candidates of the
        // one above.
        QList<eMatchResult> found = lvl == start ? scanCoarsest(s) : searchBelow(s, lvl, handedDown);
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

    std::vector<size_t> refinedFrom;
    const QList<eMatchResult> refined = refineCandidates(s, handedDown, refinedFrom);
    QList<eMatchResult> results = keepHits(s, refined, refinedFrom);
    qDebug() << "去重后结果数:" << results.size();
    for (const eMatchResult &r : std::as_const(results))
        qDebug() << "  结果: x=" << r.x << "y=" << r.y << "angle=" << r.angle << "score=" << r.score;
    if (!sourcePath.isEmpty() && PictureFileCheck::problem(sourcePath).isEmpty()
        && !cv::imread(sourcePath.toStdString(), cv::IMREAD_COLOR).empty())
        qDebug() << "=== [match] 总耗时:" << timer.elapsed() << "ms ===";
    qDebug() << "=== [match] 结束 ===\n";
    return results;
}
