#include "PatternMatcher.h"

#include <QScopeGuard>
#include <QDebug>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "debugview/PictureWindow.h"

namespace template_matching {

namespace {

constexpr double kDegToRad = CV_PI / 180.0;
// Largest angle step (degrees) of the last level searched whose poses need no finishing.
constexpr double kPolishedStep = 0.7;

// The tolerance as the angle list can use it: 0..180 (NaN reads as 0).
double usableTolerance(double toleranceAngle)
{
    if (!(toleranceAngle >= 0.0))
        return 0.0;
    return std::min(toleranceAngle, 180.0);
}

// Offset in -0.5..0.5 of a parabola's vertex through three samples; 0 when they do not bend down.
double parabolaVertex(double before, double at, double after)
{
    const double bend = before - 2.0 * at + after;
    if (!(bend < 0.0))
        return 0.0;
    return std::clamp(0.5 * (before - after) / bend, -0.5, 0.5);
}

// Sub-pixel offset of a map's peak from its neighbours in x and y.
cv::Point2f subCellOffset(const cv::Mat &scores, const cv::Point &peak)
{
    cv::Point2f offset(0.0f, 0.0f);
    if (peak.x > 0 && peak.x + 1 < scores.cols)
        offset.x = static_cast<float>(parabolaVertex(scores.at<float>(peak.y, peak.x - 1), scores.at<float>(peak),
                                                     scores.at<float>(peak.y, peak.x + 1)));
    if (peak.y > 0 && peak.y + 1 < scores.rows)
        offset.y = static_cast<float>(parabolaVertex(scores.at<float>(peak.y - 1, peak.x), scores.at<float>(peak),
                                                     scores.at<float>(peak.y + 1, peak.x)));
    return offset;
}

// From the template's corner (0, 0) to its centre, for a template at a search angle.
cv::Point2f halfDiagonal(const cv::Size &size, double searchAngle)
{
    const double s = std::sin(-searchAngle * kDegToRad);
    const double c = std::cos(-searchAngle * kDegToRad);
    return cv::Point2f(static_cast<float>(0.5 * (size.width * c + size.height * s)),
                       static_cast<float>(0.5 * (-size.width * s + size.height * c)));
}

// Candidates of one top-level angle, in the order found.
void searchTopAngle(const cv::Mat &frameTop, s_TemplData &templData, int top, double angle,
                    double threshold, const MatcherParam &param, bool useBlocks,
                    std::vector<s_MatchParameter> &out)
{
    const cv::Mat &templTop = templData.pyramid[static_cast<size_t>(top)];
    const cv::Point2f center((frameTop.cols - 1) / 2.0f, (frameTop.rows - 1) / 2.0f);
    cv::Mat rotation = cv::getRotationMatrix2D(center, angle, 1.0);
    const cv::Size size = GetBestRotationSize(frameTop.size(), templTop.size(), angle);
    if (size.width < templTop.cols || size.height < templTop.rows)
        return;
    const cv::Point2f offset((size.width - 1) / 2.0f - center.x, (size.height - 1) / 2.0f - center.y);
    rotation.at<double>(0, 2) += offset.x;
    rotation.at<double>(1, 2) += offset.y;
    // The turned frame and its score map live with the thread: every frame searches the same
    // angles with the same sizes, so the memory is reused from frame to frame.
    thread_local cv::Mat rotatedBuffer, scoresBuffer;
    cv::Mat &rotated = rotatedBuffer;
    cv::Mat &scores = scoresBuffer;
    rotated.create(size, CV_8UC1);
    warpAffineLinear8u(frameTop, cv::Matx23d(rotation), rotated, static_cast<uchar>(templData.borderColor));
    // A faint template's top level is matched without its border band (see LearnPattern); the peaks
    // are then the inner part's corners.
    const bool inner = templData.inner && top == templData.topLevel;
    const float band = inner ? static_cast<float>(templData.innerBand) : 0.0f;
    if (inner)
        MatchTemplate(rotated, templData.inner.get(), scores, top, true);
    else
        MatchTemplate(rotated, &templData, scores, top, true);
    if (scores.empty())
        return;

    double value = 0.0;
    cv::Point loc;
    s_BlockMax blockMax;
    std::optional<RowMaxima> rowMaxima;
    if (useBlocks) {
        blockMax = s_BlockMax(scores, templTop.size());
        if (!blockMax.GetMaxValueLoc(value, loc))
            cv::minMaxLoc(scores, nullptr, &value, nullptr, &loc);
    } else {
        rowMaxima.emplace(scores);
        loc = rowMaxima->peak(value);
    }
    if (value < threshold)
        return;
    auto append = [&](const cv::Point &peak, double score) {
        s_MatchParameter candidate;
        candidate.position = cv::Point2d(cv::Point2f(static_cast<float>(peak.x) - band - offset.x,
                                                     static_cast<float>(peak.y) - band - offset.y));
        candidate.score = score;
        candidate.angle = angle;
        out.push_back(candidate);
    };
    append(loc, value);
    // maxCount + 4 further peaks at most, without overflowing the count.
    const long long further = static_cast<long long>(param.maxCount) + 4;
    for (long long i = 0; i < further; ++i) {
        loc = useBlocks ? GetNextMaxLoc(scores, loc, templTop.size(), value, param.iouThreshold, blockMax)
                        : rowMaxima->next(loc, templTop.size(), value, param.iouThreshold);
        // A value of -1 is a suppressed place: the map is used up.
        if (value < threshold || value <= -1.0)
            break;
        append(loc, value);
    }
}

// Follows one candidate down to level 1 (to level 0 for a template of one or two levels, whose top
// level alone would give its pose only to the top level's grids); false when it falls under a
// level's threshold.
bool refineCandidate(const std::vector<cv::Mat> &framePyramid, s_TemplData &templData, int top,
                     const std::vector<double> &thresholds, double toleranceAngle, s_MatchParameter &candidate)
{
    const cv::Mat &frameTop = framePyramid[static_cast<size_t>(top)];
    const cv::Point2f centerTop((frameTop.cols - 1) / 2.0f, (frameTop.rows - 1) / 2.0f);
    double angle = candidate.angle;
    cv::Point2f q = ptRotatePt2f(cv::Point2f(candidate.position), centerTop, -angle * kDegToRad);
    const int last = top >= 2 ? 1 : 0;
    for (int level = std::max(top - 1, 0); level >= last; --level) {
        const cv::Mat &templ = templData.pyramid[static_cast<size_t>(level)];
        cv::Mat frame = framePyramid[static_cast<size_t>(level)];
        // On the top level itself (a one-level template) the search's own angle step is halved.
        const bool sameLevel = level == top;
        const double step = std::atan(2.0 / std::max(templ.rows, templ.cols)) * 180.0 / CV_PI * (sameLevel ? 0.5 : 1.0);
        const int n = sameLevel ? 2 : (level == top - 1 ? 3 : (level == top - 2 ? 2 : 1));
        std::vector<double> angles;
        if (toleranceAngle > 1e-7) {
            for (int k = -n; k <= n; ++k)
                angles.push_back(angle + k * step);
        } else {
            angles.push_back(0.0);
        }
        const cv::Point2f center((frame.cols - 1) / 2.0f, (frame.rows - 1) / 2.0f);
        const cv::Point2f corner = sameLevel ? q : q * 2.0f;
        double bestValue = -std::numeric_limits<double>::infinity();
        cv::Point bestLoc;
        size_t best = 0;
        std::vector<double> values(angles.size(), 0.0);
        cv::Mat scoresAtBest;
        // A faint template's reduced levels are matched without their border band, the window moved
        // in by the band along the turned axes: its peaks are then where the whole level's would be.
        const bool inner = templData.inner && level >= 1;
        const float band = inner ? static_cast<float>(templData.innerBand) : 0.0f;
        for (size_t j = 0; j < angles.size(); ++j) {
            cv::Mat scores;
            if (inner) {
                const cv::Point2f turned = ptRotatePt2f(corner, center, angles[j] * kDegToRad) + cv::Point2f(band, band);
                MatchRotatedWindow(frame, templData.inner.get(), level, ptRotatePt2f(turned, center, -angles[j] * kDegToRad),
                                   angles[j], 3, scores);
            } else {
                MatchRotatedWindow(frame, &templData, level, corner, angles[j], 3, scores);
            }
            double value = 0.0;
            cv::Point loc;
            cv::minMaxLoc(scores, nullptr, &value, nullptr, &loc);
            values[j] = value;
            if (j == 0 || value > bestValue) {
                bestValue = value;
                bestLoc = loc;
                best = j;
                scoresAtBest = scores;
            }
        }
        if (bestValue < thresholds[static_cast<size_t>(level)])
            return false;
        const double b = angles[best];
        cv::Point2f peak(bestLoc);
        double finalAngle = b;
        if (level == last) {
            // The last level's grids (one pixel, one angle step) are coarser than a part's pose is
            // known: the peak is placed between its neighbours by a parabola in x, y and angle.
            peak += subCellOffset(scoresAtBest, bestLoc);
            if (best > 0 && best + 1 < angles.size())
                finalAngle = b + parabolaVertex(values[best - 1], values[best], values[best + 1]) * step;
        }
        const cv::Point2f d = ptRotatePt2f(corner, center, b * kDegToRad) - cv::Point2f(3.0f, 3.0f);
        const cv::Point2f e = peak + d;
        q = ptRotatePt2f(e, center, -b * kDegToRad);
        if (level == last) {
            // Turning to the interpolated angle keeps the template's centre where it was found.
            const cv::Size fullSize = templData.pyramid.front().size();
            const cv::Point2f centre = q * static_cast<float>(1 << last) + halfDiagonal(fullSize, b);
            candidate.position = cv::Point2d(centre - halfDiagonal(fullSize, finalAngle));
            candidate.score = bestValue;
            candidate.angle = finalAngle;
            return true;
        }
        angle = b;
    }
    return false;
}

// Best of a 3 x 3 neighbourhood of full-size placements at one angle, with the template's centre
// held at centre (the search placed it to a fraction of a pixel): the score and the centre it moves
// to (between cells by a parabola).
double scoreAround(cv::Mat &frame, s_TemplData &templData, cv::Point2f centre, double angle, cv::Point2f &moved)
{
    const cv::Size size = templData.pyramid.front().size();
    const cv::Point2f corner = centre - halfDiagonal(size, angle);
    cv::Mat scores;
    MatchRotatedWindow(frame, &templData, 0, corner, angle, 1, scores);
    if (scores.empty())
        return -1.0;
    double value = 0.0;
    cv::Point loc;
    cv::minMaxLoc(scores, nullptr, &value, nullptr, &loc);
    const cv::Point2f frameCentre((frame.cols - 1) / 2.0f, (frame.rows - 1) / 2.0f);
    const cv::Point2f peak = cv::Point2f(loc) + subCellOffset(scores, loc);
    const cv::Point2f d = ptRotatePt2f(corner, frameCentre, angle * kDegToRad) - cv::Point2f(1.0f, 1.0f);
    moved = ptRotatePt2f(peak + d, frameCentre, -angle * kDegToRad) + halfDiagonal(size, angle);
    return value;
}

// The coarser levels know a part's angle to a fraction of their own angle step, which on a small
// template is several degrees: the pose is finished on the full-size frame with half its angle step,
// walking while a neighbour scores higher, then between the three angles by a parabola. The score
// stays the one the search measured.
void polishPose(cv::Mat &frame, s_TemplData &templData, s_MatchParameter &candidate)
{
    const cv::Size size = templData.pyramid.front().size();
    const double half = 0.5 * std::atan(2.0 / std::max(size.width, size.height)) * 180.0 / CV_PI;
    cv::Point2f centre = cv::Point2f(candidate.position) + halfDiagonal(size, candidate.angle);
    double angle = candidate.angle;
    cv::Point2f moved[3];
    double values[3];
    for (int k = 0; k < 3; ++k)
        values[k] = scoreAround(frame, templData, centre, angle + (k - 1) * half, moved[k]);
    for (int walk = 0; walk < 4 && (values[0] > values[1] || values[2] > values[1]); ++walk) {
        const int dir = values[2] > values[0] ? 1 : -1;
        angle += dir * half;
        if (dir > 0) {
            values[0] = values[1], moved[0] = moved[1];
            values[1] = values[2], moved[1] = moved[2];
            values[2] = scoreAround(frame, templData, centre, angle + half, moved[2]);
        } else {
            values[2] = values[1], moved[2] = moved[1];
            values[1] = values[0], moved[1] = moved[0];
            values[0] = scoreAround(frame, templData, centre, angle - half, moved[0]);
        }
    }
    if (!(values[1] >= values[0] && values[1] >= values[2]))
        return;
    centre = moved[1];
    angle += parabolaVertex(values[0], values[1], values[2]) * half;
    candidate.position = cv::Point2d(centre - halfDiagonal(size, angle));
    candidate.angle = angle;
}

} // namespace

double reportedAngle(double a)
{
    double angle = a > 180.0 ? 360.0 - a : -a;
    if (angle > 180.0)
        angle -= 360.0;
    return angle;
}

std::vector<double> searchAngles(const cv::Size &topTemplateSize, double toleranceAngle)
{
    std::vector<double> angles;
    toleranceAngle = usableTolerance(toleranceAngle);
    if (toleranceAngle < 1e-7) {
        angles.push_back(0.0);
        return angles;
    }
    const double step = std::atan(2.0 / std::max(topTemplateSize.width, topTemplateSize.height)) * 180.0 / CV_PI;
    for (double a = 0.0; a < step + toleranceAngle; a += step)
        angles.push_back(a);
    for (double a = -step; a > -toleranceAngle - step; a -= step)
        angles.push_back(a);
    return angles;
}

PatternMatcher::PatternMatcher(const MatcherParam &param)
{
    registerMatchTypes();
    maxDefectRatio = 0.05;
    inited = initMatcher(param);
    qDebug() << "创建匹配器成功";
}

PatternMatcher::~PatternMatcher() = default;

int PatternMatcher::setTemplate(const cv::Mat &templ)
{
    if (templ.empty()) {
        qDebug() << "模板图像为空";
        return -1;
    }
    if (templ.channels() != 1 || templ.depth() != CV_8U) {
        qDebug() << "不是灰度图";
        return -2;
    }
    templData.learned = false;
    templateImage = templ.clone();
    double minArea = matcherParam.topLevelMinArea;
    LearnPattern(templData, templateImage, minArea, cv::Mat());
    return 0;
}

int PatternMatcher::setTemplate(const cv::Mat &templ, const cv::Mat &mask)
{
    if (templ.empty()) {
        qDebug() << "模板图像为空";
        return -1;
    }
    if (templ.channels() != 1 || templ.depth() != CV_8U) {
        qDebug() << "模板不是灰度图";
        return -2;
    }
    // The window may still hold the mask of an earlier region: refuse it before anything is cut.
    if (!mask.empty() && (mask.type() != CV_8UC1 || mask.size() != templ.size())) {
        qDebug() << "掩码与模板尺寸或类型不符";
        return -4;
    }
    templData.learned = false;
    cv::Mat learnTempl;
    cv::Mat learnMask;
    if (mask.empty()) {
        learnTempl = templ.clone();
    } else {
        const cv::Rect box = cv::boundingRect(mask);
        if (box.width * box.height < 1) {
            qDebug() << "掩码无有效区域";
            return -3;
        }
        learnTempl = templ(box).clone();
        learnMask = mask(box).clone();
    }
    templateImage = learnTempl;
    double minArea = matcherParam.topLevelMinArea;
    LearnPattern(templData, templateImage, minArea, learnMask);
    return 0;
}

void PatternMatcher::setMaxDefectRatio(double ratio)
{
    maxDefectRatio = ratio;
}

int PatternMatcher::matchFusion(const cv::Mat &, std::vector<MatchResult> &results)
{
    results.clear();
    return 0;
}

void PatternMatcher::showIm(const cv::Mat &image)
{
    if (image.empty())
        return;
    if (!PictureWindow::showAndWait(QStringLiteral("im"), image))
        cv::imwrite("demo.png", image);
}

int PatternMatcher::match(const cv::Mat &image, std::vector<MatchResult> &results)
{
    results.clear();
    // The correlation reads bytes: a deeper or colour frame would be read past its rows.
    if (image.empty() || image.type() != CV_8UC1)
        return -1;
    if (templateImage.empty() || templateImage.channels() != 1)
        return -5;
    if ((templateImage.cols < image.cols && templateImage.rows > image.rows)
        || (templateImage.cols > image.cols && templateImage.rows < image.rows))
        return -2;
    if (static_cast<long long>(templateImage.rows) * templateImage.cols
        > static_cast<long long>(image.rows) * image.cols)
        return -3;
    if (!templData.learned)
        return -4;

    MatcherParam param = matcherParam;
    param.toleranceAngle = usableTolerance(param.toleranceAngle);
    cv::Mat templ = templateImage;
    const int areaTop = GetTopLayer(&templ, static_cast<int>(std::sqrt(usableMinArea(param.topLevelMinArea))));
    if (areaTop + 1 > static_cast<int>(templData.pyramid.size()))
        return -4;
    const int top = areaTop;
    // The pyramid's levels live with the thread and are rebuilt in place from frame to frame; the
    // lambdas below take the reference, not the thread-local name (another thread's buffers).
    thread_local std::vector<cv::Mat> pyramidBuffer;
    std::vector<cv::Mat> &framePyramid = pyramidBuffer;
    cv::buildPyramid(image, framePyramid, top);
    // Level 0 is the caller's frame itself: not kept past this call.
    const auto releaseFrame = qScopeGuard([&framePyramid] {
        if (!framePyramid.empty())
            framePyramid.front().release();
    });

    const cv::Mat &templTop = templData.pyramid[static_cast<size_t>(top)];
    const cv::Mat &frameTop = framePyramid[static_cast<size_t>(top)];
    const std::vector<double> angles = searchAngles(templTop.size(), param.toleranceAngle);
    std::vector<double> thresholds(static_cast<size_t>(top) + 1);
    thresholds[0] = param.minScore;
    for (size_t k = 1; k < thresholds.size(); ++k)
        thresholds[k] = thresholds[k - 1] * 0.9;
    const bool useBlocks = (frameTop.rows * frameTop.cols) / (templTop.rows * templTop.cols) >= 501
                           && param.maxCount > 10;

    // A faint template's band-free top level matches clutter at more places than the whole level
    // would, and each place costs a refinement that fails. Free of the blended border, a clean copy
    // scores there about as on the first reduction: the level is held to that level's threshold (to
    // the full size's on a template of three levels or fewer).
    const bool innerTop = templData.inner && top == templData.topLevel;
    const double topThreshold = innerTop ? thresholds[top >= 3 ? 1 : 0] : thresholds.back();
    // Angles are searched side by side; their lists are joined in angle order.
    std::vector<std::vector<s_MatchParameter>> perAngle(angles.size());
    s_TemplData &data = templData;
    cv::parallel_for_(cv::Range(0, static_cast<int>(angles.size())), [&](const cv::Range &range) {
        for (int i = range.start; i < range.end; ++i)
            searchTopAngle(frameTop, data, top, angles[static_cast<size_t>(i)], topThreshold, param, useBlocks,
                           perAngle[static_cast<size_t>(i)]);
    }, static_cast<double>(angles.size()));
    std::vector<s_MatchParameter> candidates;
    for (const auto &list : perAngle)
        candidates.insert(candidates.end(), list.begin(), list.end());
    std::stable_sort(candidates.begin(), candidates.end(), compareScoreBig2Small);

    std::vector<char> kept(candidates.size(), 0);
    cv::parallel_for_(cv::Range(0, static_cast<int>(candidates.size())), [&](const cv::Range &range) {
        for (int i = range.start; i < range.end; ++i)
            kept[static_cast<size_t>(i)] = refineCandidate(framePyramid, data, top, thresholds, param.toleranceAngle,
                                                           candidates[static_cast<size_t>(i)]);
    }, static_cast<double>(candidates.size())); // one task per candidate: the strong ones cost the most
    std::vector<s_MatchParameter> refined;
    for (size_t i = 0; i < candidates.size(); ++i)
        if (kept[i])
            refined.push_back(candidates[i]);

    // Filtering and the result records.
    FilterWithScore(&refined, param.minScore);
    const int m = templData.pyramid.size() > 1 ? 1 : 0;
    const float wm = static_cast<float>(templData.pyramid[static_cast<size_t>(m)].cols * (1 << m));
    const float hm = static_cast<float>(templData.pyramid[static_cast<size_t>(m)].rows * (1 << m));
    for (s_MatchParameter &candidate : refined) {
        const float s = std::sin(static_cast<float>(-candidate.angle * kDegToRad));
        const float c = std::cos(static_cast<float>(-candidate.angle * kDegToRad));
        const cv::Point2f l(candidate.position);
        const cv::Point2f r = l + cv::Point2f(wm * c, -wm * s);
        const cv::Point2f b = r + cv::Point2f(hm * s, hm * c);
        candidate.rect = RotatedRect2(l, r, b);
    }
    FilterWithRotatedRect(&refined, 5, param.iouThreshold);
    std::stable_sort(refined.begin(), refined.end(), compareScoreBig2Small);
    qDebug() << "有效结果个数:" << refined.size();

    // The last level searched places the angle well enough on a large template; the full-size frame,
    // which costs the most, finishes the poses of those whose angle step there exceeds kPolishedStep.
    const cv::Mat &templLast = templData.pyramid[static_cast<size_t>(top >= 2 ? 1 : 0)];
    const bool polish = param.toleranceAngle > 1e-7
                        && std::atan(2.0 / std::max(templLast.rows, templLast.cols)) * 180.0 / CV_PI > kPolishedStep;
    const size_t written = !polish ? 0
                           : param.maxCount > 0 ? std::min(refined.size(), static_cast<size_t>(param.maxCount))
                                                : refined.size();
    cv::parallel_for_(cv::Range(0, static_cast<int>(written)), [&](const cv::Range &range) {
        for (int i = range.start; i < range.end; ++i)
            polishPose(framePyramid.front(), data, refined[static_cast<size_t>(i)]);
    }, static_cast<double>(written));

    const double w0 = templateImage.cols;
    const double h0 = templateImage.rows;
    for (const s_MatchParameter &candidate : refined) {
        if (param.maxCount > 0 && results.size() >= static_cast<size_t>(param.maxCount))
            break;
        const double s = std::sin(-candidate.angle * kDegToRad);
        const double c = std::cos(-candidate.angle * kDegToRad);
        const double x = candidate.position.x;
        const double y = candidate.position.y;
        MatchResult r;
        r.topLeft = cv::Point2d(x, y);
        r.bottomLeft = cv::Point2d(x + h0 * s, y + h0 * c);
        r.topRight = cv::Point2d(x + w0 * c, y - w0 * s);
        r.bottomRight = cv::Point2d(x + w0 * c + h0 * s, y - w0 * s + h0 * c);
        r.center = (r.topLeft + r.bottomLeft + r.topRight + r.bottomRight) * 0.25;
        r.angle = reportedAngle(candidate.angle);
        r.score = candidate.score;
        results.push_back(r);
    }

    checkDefects(image, results);
    qDebug() << "返回结果的个数" << results.size();
    return static_cast<int>(results.size());
}

namespace {

// Pixels white in the template and black in the frame, counted so that what a clean copy brings
// along does not count: the frame is thresholded at the template's threshold carried over by a
// linear fit of its grey levels (another lighting moves no pixel across), the band of two pixels
// along the border (where the warp reads the part's surroundings) is left out, and a difference
// counts only when it holds a pixel that differs even with a pixel's play in the pose (a
// resampled or slightly misplaced edge does not, a blot counts with its whole area).
int defectPixels(const cv::Mat &templ, const cv::Mat &templBinary, double templThreshold, const cv::Mat &warped,
                 const cv::Mat &kernel)
{
    const int band = std::min({2, templ.cols / 4, templ.rows / 4});
    const cv::Rect inner(band, band, templ.cols - 2 * band, templ.rows - 2 * band);
    // The working images live with the thread: a record's check would otherwise map and fault in
    // fresh pages for each of them.
    thread_local cv::Mat frameBinary, t, w, centred, difference, outside, whiteCore, frameWhiteNear, firm, labels;
    cv::Scalar tMean, tDev;
    cv::meanStdDev(templ(inner), tMean, tDev);
    templ(inner).convertTo(t, CV_64F, 1.0, -tMean[0]);
    warped(inner).convertTo(w, CV_64F);
    const double wMean = cv::mean(w)[0];
    cv::add(w, cv::Scalar(-wMean), centred);
    const double gain = tDev[0] > 1e-6 ? (t.dot(centred) / t.total()) / (tDev[0] * tDev[0]) : 0.0;
    if (gain > 0.05)
        cv::threshold(warped, frameBinary, wMean + gain * (templThreshold - tMean[0]), 255, cv::THRESH_BINARY);
    else
        cv::threshold(warped, frameBinary, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    cv::subtract(templBinary, frameBinary, difference);
    outside.create(difference.size(), CV_8UC1);
    outside.setTo(255);
    outside(inner).setTo(0);
    difference.setTo(0, outside);
    cv::morphologyEx(difference, difference, cv::MORPH_OPEN, kernel);
    cv::erode(templBinary, whiteCore, kernel);
    cv::dilate(frameBinary, frameWhiteNear, kernel);
    cv::subtract(whiteCore, frameWhiteNear, firm);
    const int count = cv::connectedComponents(difference, labels, 8, CV_32S);
    std::vector<char> counts(static_cast<size_t>(count), 0);
    for (int y = 0; y < labels.rows; ++y) {
        const int *l = labels.ptr<int>(y);
        const uchar *f = firm.ptr<uchar>(y);
        for (int x = 0; x < labels.cols; ++x)
            if (f[x] && l[x] > 0)
                counts[static_cast<size_t>(l[x])] = 1;
    }
    int differing = 0;
    for (int y = 0; y < labels.rows; ++y) {
        const int *l = labels.ptr<int>(y);
        for (int x = 0; x < labels.cols; ++x)
            differing += l[x] > 0 && counts[static_cast<size_t>(l[x])];
    }
    return differing;
}

} // namespace

void PatternMatcher::checkDefects(const cv::Mat &frame, std::vector<MatchResult> &results) const
{
    if (results.empty())
        return;
    cv::Mat templBinary;
    const double templThreshold = cv::threshold(templateImage, templBinary, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    // Template pixel (u, v) lies at topLeft + u * (topRight - topLeft) / W + v * (bottomLeft - topLeft) / H.
    const cv::Point2f dst[3] = {cv::Point2f(0, 0), cv::Point2f(static_cast<float>(templBinary.cols), 0),
                                cv::Point2f(0, static_cast<float>(templBinary.rows))};
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));

    // Each record's measures are independent of the others: computed side by side, then judged in
    // order from the last record. Every record is judged: none is returned unchecked.
    struct Measure
    {
        bool finite = true;
        int edgeCorners = 0;
        int differing = 0;
        double ratio = 0.0;
    };
    std::vector<Measure> measures(results.size());
    cv::parallel_for_(cv::Range(0, static_cast<int>(results.size())), [&](const cv::Range &range) {
        for (int i = range.start; i < range.end; ++i) {
            const MatchResult &r = results[static_cast<size_t>(i)];
            Measure &m = measures[static_cast<size_t>(i)];
            const cv::Point2f polygon[4] = {cv::Point2f(r.topLeft), cv::Point2f(r.topRight),
                                            cv::Point2f(r.bottomRight), cv::Point2f(r.bottomLeft)};
            for (const cv::Point2f &p : polygon)
                m.finite = m.finite && std::isfinite(p.x) && std::isfinite(p.y);
            if (!m.finite)
                continue;
            for (const cv::Point2f &p : polygon)
                if (p.x < 5 || p.y < 5 || p.x > frame.cols - 5 || p.y > frame.rows - 5)
                    ++m.edgeCorners;
            const cv::Point2f src[3] = {polygon[0], polygon[1], polygon[3]};
            const cv::Mat transform = cv::getAffineTransform(src, dst);
            thread_local cv::Mat warped;
            if (frame.type() == CV_8UC1) {
                warped.create(templBinary.size(), CV_8UC1);
                warpAffineLinear8u(frame, cv::Matx23d(transform), warped);
            } else {
                cv::warpAffine(frame, warped, transform, templBinary.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                               cv::Scalar(0));
            }
            if (warped.channels() > 1)
                cv::cvtColor(warped, warped, cv::COLOR_BGR2GRAY);
            m.differing = defectPixels(templateImage, templBinary, templThreshold, warped, kernel);
            m.ratio = static_cast<double>(m.differing) / (static_cast<double>(templBinary.cols) * templBinary.rows);
        }
    }, static_cast<double>(results.size()));

    for (size_t index = results.size(); index-- > 0;) {
        const Measure &m = measures[index];
        if (!m.finite) {
            qDebug() << "当前坐标存在无效值";
            results.erase(results.begin() + static_cast<std::ptrdiff_t>(index));
            qDebug() << "跳过当前迭代";
            continue;
        }
        if (m.ratio > maxDefectRatio)
            qDebug() << "检测到缺陷：差异面积" << m.differing << "，差异占比" << m.ratio;
        else
            qDebug() << "无明显缺陷：差异面积" << m.differing << "，差异占比" << m.ratio;
        if (m.edgeCorners > 1 || m.ratio > maxDefectRatio) {
            qDebug() << "Removed object with" << m.edgeCorners << "corners on edge";
            results.erase(results.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
}

void FilterWithScore(std::vector<s_MatchParameter> *candidates, double score)
{
    std::stable_sort(candidates->begin(), candidates->end(), compareScoreBig2Small);
    auto firstBelow = std::find_if(candidates->begin(), candidates->end(),
                                   [score](const s_MatchParameter &c) { return c.score < score; });
    candidates->erase(firstBelow, candidates->end());
}

void FilterWithRotatedRect(std::vector<s_MatchParameter> *candidates, int method, double maxOverlap)
{
    const size_t count = candidates->size();
    for (size_t i = 0; i + 1 < count; ++i) {
        s_MatchParameter &first = (*candidates)[i];
        if (first.removed)
            continue;
        for (size_t k = i + 1; k < count; ++k) {
            s_MatchParameter &second = (*candidates)[k];
            if (second.removed)
                continue;
            std::vector<cv::Point2f> points;
            const int kind = cv::rotatedRectangleIntersection(first.rect, second.rect, points);
            bool overlapping = false;
            if (kind == cv::INTERSECT_FULL) {
                overlapping = true;
            } else if (kind == cv::INTERSECT_PARTIAL && points.size() > 2) {
                std::vector<cv::Point2f> hull;
                cv::convexHull(points, hull);
                const double area = cv::contourArea(hull);
                overlapping = area / (static_cast<double>(first.rect.size.width) * first.rect.size.height) > maxOverlap;
            }
            if (!overlapping)
                continue;
            const bool firstWeaker = method != 0 ? second.score > first.score : second.score < first.score;
            (firstWeaker ? first : second).removed = true;
        }
    }
    candidates->erase(std::remove_if(candidates->begin(), candidates->end(),
                                     [](const s_MatchParameter &c) { return c.removed; }),
                      candidates->end());
}

} // namespace template_matching
