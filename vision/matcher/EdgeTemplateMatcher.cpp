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
