// matchbench: template matching on synthetic frames of known poses.
//   matchbench [--runs N] [--reference-stride K] [--no-reference] [--case NAME] [--matcher ncc|edge]
//              [--threads N] [--core]
// Per case and matcher: median time of N runs, parts found / expected, false hits, worst centre and
// angle errors. The reference is a brute-force search: cv::matchTemplate (TM_CCOEFF_NORMED) on the
// frame turned in 1-degree steps; every K-th angle is timed and the sum scaled by K. Then the
// correlation core next to cv::matchTemplate on the search's shapes, and the edge gradients next to
// cv::Sobel + cv::magnitude (ratios: ours / OpenCV).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sys/resource.h>

#include <opencv2/imgproc.hpp>

#include "Correlation.h"
#include "EdgeTemplateMatcher.h"
#include "MatchConversion.h"
#include "MatchSceneFixture.h"
#include "PatternMatcher.h"

namespace {

// Gives fractional milliseconds from the nanosecond count and leaves the timer running, so a
// second call would include the first span.
double nowMs(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// Median of n timed runs after one warm-up.
double medianMs(int n, const std::function<void()> &work)
{
    work();
    std::vector<double> times;
    for (int i = 0; i < n; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(nowMs(timer));
    }
    std::sort(times.begin(), times.end());
    // An odd count takes the middle entry, for n = 7 times[3]; an even count takes the mean of the
    // two middle ones, for n = 10 times[4] and times[5].
    return times.size() % 2 ? times[times.size() / 2] : 0.5 * (times[times.size() / 2 - 1] + times[times.size() / 2]);
}

// Repeats cheap work until it takes at least 30 ms, returns the median time of one call.
double medianMsShort(const std::function<void()> &work)
{
    QElapsedTimer probe;
    probe.start();
    work();
    // The floor of 0.001 ms avoids a division by zero and caps the repeat count at 30000. A probe
    // of 0.5 ms gives 60 calls per timed run, one of 50 ms gives a single call.
    const double once = std::max(1e-3, nowMs(probe));
    const int inner = std::max(1, int(30.0 / once));
    return medianMs(7, [&] {
               for (int i = 0; i < inner; ++i)
                   work();
           })
           / inner;
}

// Processor time of the whole process (all threads), in milliseconds.
double cpuMs()
{
    // User and system time are added up over all threads, so the difference of two readings can
    // exceed the wall-clock time between them.
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// ru_maxrss is a high-water mark, in kilobytes on Linux. It never falls, so the difference of two
// readings shows only growth beyond the earlier peak, and 0 when later work fits under it.
long peakRssKb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// One synthetic frame and the truth it is scored against: part centres in pixels and angles in
// degrees. The name is both the printed heading and the text that --case searches.
struct Case
{
    const char *name;
    cv::Size frame;
    cv::Size templ;
    std::vector<matchscene::Placement> placements;
};

std::vector<Case> cases()
{
    std::vector<Case> out;
    out.push_back({"762x521 in 4024x3036, 3 parts, +-180", cv::Size(4024, 3036), cv::Size(762, 521),
                   {{{900.3, 800.6}, 37.3}, {{2900.7, 1000.2}, -123.8}, {{2000.5, 2250.4}, 171.4}}});
    Case grid {"120x90 in 2592x1944, 38 parts at 0", cv::Size(2592, 1944), cv::Size(120, 90), {}};
    // Eight columns 320 px apart and rows 380 px apart keep the 120x90 parts from touching. The
    // last one, i = 37, falls in column 5, row 4, at (1770.3, 1720.6), still inside the frame.
    for (int i = 0; i < 38; ++i)
        grid.placements.push_back({cv::Point2d(170.3 + (i % 8) * 320, 200.6 + (i / 8) * 380), 0.0});
    out.push_back(grid);
    Case turned {"120x90 in 2592x1944, 15 parts over +-180", cv::Size(2592, 1944), cv::Size(120, 90), {}};
    // Angles run from -176.7 to 159.3 degrees in steps of 24. The spacing of 520 by 640 px is well
    // above the part's 150 px diagonal, so no turn makes neighbours overlap.
    for (int i = 0; i < 15; ++i)
        turned.placements.push_back({cv::Point2d(260.4 + (i % 5) * 520, 330.7 + (i / 5) * 640), -180.0 + 24.0 * i + 3.3});
    out.push_back(turned);
    return out;
}

// The worst errors cover only parts that were found and stay 0 when there are none, so read them
// together with the found count.
struct Score
{
    int found = 0;
    int falseHits = 0;
    double worstCentre = 0;
    double worstAngle = 0;
};

// Pairs each placement with the first unused hit within 5 px of its centre. The angle does not
// decide whether a part counts as found; a wrong one shows only in worstAngle.
Score score(const std::vector<template_matching::MatchResult> &hits, const std::vector<matchscene::Placement> &placements)
{
    Score s;
    std::vector<bool> used(hits.size(), false);
    for (const matchscene::Placement &p : placements) {
        for (size_t i = 0; i < hits.size(); ++i) {
            if (used[i] || cv::norm(hits[i].center - p.center) > 5)
                continue;
            // A hit serves one placement only. A second hit on the same part therefore stays
            // unused and counts as false: 4 hits on 3 parts, two of them on one part, give found
            // 3, false 1.
            used[i] = true;
            ++s.found;
            s.worstCentre = std::max(s.worstCentre, cv::norm(hits[i].center - p.center));
            s.worstAngle = std::max(s.worstAngle, matchscene::angleDistance(hits[i].angle, p.angle));
            break;
        }
    }
    s.falseHits = int(std::count(used.begin(), used.end(), false));
    return s;
}

void printRow(const char *matcher, double ms, const Score &s, size_t expected, const QString &extra = QString())
{
    std::printf("  %-26s %10.1f ms  found %2d/%-2zu  false %d  worst %.3f px %.3f deg %s\n", matcher, ms, s.found,
                expected, s.falseHits, s.worstCentre, s.worstAngle, qPrintable(extra));
}

// Brute force: the frame turned about its centre in 1-degree steps, correlated in full.
double referenceMs(const cv::Mat &frame, const cv::Mat &templ, int stride)
{
    double total = 0;
    const cv::Point2f centre((frame.cols - 1) / 2.0f, (frame.rows - 1) / 2.0f);
    // With a stride of 30 this times 12 angles, -180 to 150, and the sum times 30 stands for all
    // 360. The scores are thrown away, since only the time matters here.
    for (int angle = -180; angle < 180; angle += stride) {
        QElapsedTimer timer;
        timer.start();
        cv::Mat m = cv::getRotationMatrix2D(centre, angle, 1.0);
        const cv::Rect box = cv::RotatedRect(centre, frame.size(), float(angle)).boundingRect();
        // Moves the rotation centre to the middle of the enlarged box. Without this shift the
        // turned frame's corners would be cut off and part of the search area lost.
        m.at<double>(0, 2) += box.width / 2.0 - centre.x;
        m.at<double>(1, 2) += box.height / 2.0 - centre.y;
        cv::Mat turned, scores;
        cv::warpAffine(frame, turned, m, box.size());
        cv::matchTemplate(turned, templ, scores, cv::TM_CCOEFF_NORMED);
        total += nowMs(timer);
    }
    return total * stride;
}

QImage greyImage(const cv::Mat &grey)
{
    // A QImage built on a foreign buffer does not own it, so copy() lets the result outlive the
    // matrix. Passing the step keeps rows aligned when they are padded. Expects 8-bit
    // single-channel input.
    return QImage(grey.data, grey.cols, grey.rows, static_cast<qsizetype>(grey.step), QImage::Format_Grayscale8).copy();
}

void correlationCore()
{
    std::printf("\ncorrelation core (ours: raw correlation + coefficients) vs cv::matchTemplate(TM_CCOEFF_NORMED)\n");
    struct Shape
    {
        const char *name;
        cv::Size image, templ;
    };
    // The refinement images are 6 px larger than their template each way, which leaves 7x7 score
    // positions; the top level shapes have many more, such as 115x87 for 126x95 / 12x9.
    const Shape shapes[] = {{"top level 256x256 / 16x16", {256, 256}, {16, 16}},
                            {"top level 126x95 / 12x9", {126, 95}, {12, 9}},
                            {"top level 200x150 / 20x12", {200, 150}, {20, 12}},
                            {"refinement 16 px", {22, 22}, {16, 16}},
                            {"refinement 48x36", {54, 42}, {48, 36}},
                            {"refinement 100 px", {106, 106}, {100, 100}},
                            {"refinement 191x131", {197, 137}, {191, 131}},
                            {"refinement 400 px", {406, 406}, {400, 400}}};
    for (const Shape &shape : shapes) {
        cv::Mat image(shape.image, CV_8UC1), templ = matchscene::texturedTemplate(shape.templ);
        // The fixed seed gives the same noise in every run, so timings stay comparable.
        cv::RNG(1).fill(image, cv::RNG::UNIFORM, 0, 256);
        template_matching::s_TemplData data;
        double area = 1e12;
        // Learning happens once, outside the timed call, so our figure leaves it out.
        template_matching::LearnPattern(data, templ, area, cv::Mat());
        cv::Mat ours, theirs;
        const double oursMs = medianMsShort([&] { template_matching::MatchTemplate(image, &data, ours, 0, true); });
        const double theirsMs = medianMsShort([&] { cv::matchTemplate(image, templ, theirs, cv::TM_CCOEFF_NORMED); });
        std::printf("  %-28s ours %8.4f ms  opencv %8.4f ms  ratio %.2f\n", shape.name, oursMs, theirsMs,
                    oursMs / theirsMs);
    }
}

void gradients()
{
    std::printf("\nedge gradients vs cv::Sobel x2 + cv::magnitude\n");
    for (const cv::Size size : {cv::Size(640, 480), cv::Size(2592, 1944), cv::Size(4024, 3036)}) {
        cv::Mat image(size, CV_8UC1);
        cv::RNG(2).fill(image, cv::RNG::UNIFORM, 0, 256);
        // Converted before timing, so the copy is not charged to our side.
        const QImage qimage = greyImage(image);
        EdgeTemplateMatcher matcher;
        QList<float> gx, gy, mag;
        const double oursMs = medianMs(7, [&] { matcher.computeGradients(qimage, gx, gy, mag); });
        cv::Mat dx, dy, m;
        const double theirsMs = medianMs(7, [&] {
            cv::Sobel(image, dx, CV_32F, 1, 0, 3);
            cv::Sobel(image, dy, CV_32F, 0, 1, 3);
            cv::magnitude(dx, dy, m);
        });
        std::printf("  %4dx%-4d ours %8.2f ms  opencv %8.2f ms  ratio %.2f\n", size.width, size.height, oursMs, theirsMs,
                    oursMs / theirsMs);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // Drops debug messages and sends the rest to stderr, which leaves stdout to the result tables.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtDebugMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    int runs = 10, stride = 30;
    bool reference = true;
    QString only, matcherName;
    // Unknown options, and options missing their value at the end, are skipped silently. Text that
    // is no number reads as 0 and is then raised to 1.
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--runs" && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else if (args[i] == "--reference-stride" && i + 1 < args.size())
            stride = std::clamp(args[++i].toInt(), 1, 360);
        else if (args[i] == "--core")
            only = "-", matcherName.clear();
        else if (args[i] == "--no-reference")
            reference = false;
        else if (args[i] == "--case" && i + 1 < args.size())
            only = args[++i];
        else if (args[i] == "--matcher" && i + 1 < args.size())
            matcherName = args[++i];
        else if (args[i] == "--threads" && i + 1 < args.size())
            cv::setNumThreads(std::max(1, args[++i].toInt()));
    }
    std::printf("matchbench: %d runs, %d threads\n", runs, cv::getNumThreads());

    for (const Case &c : cases()) {
        // The "-" mark needs its own test because some case names contain a minus, as in "+-180",
        // and would match as a substring. "120x90" selects two cases.
        if (only == "-" || (!only.isEmpty() && !QString(c.name).contains(only)))
            continue;
        const cv::Mat templ = matchscene::texturedTemplate(c.templ);
        const cv::Mat frame = matchscene::scene(c.frame, templ, c.placements);
        std::printf("\n%s\n", c.name);

        if (matcherName.isEmpty() || matcherName == "ncc") {
        template_matching::MatcherParam param;
        // Lies above the 38 parts of the fullest case, leaving room for surplus hits to show up as
        // false.
        param.maxCount = 50;
        param.minScore = 0.85;
        param.iouThreshold = 0.2;
        param.toleranceAngle = 180.0;
        template_matching::PatternMatcher ncc(param);
        ncc.setTemplate(templ);
        std::vector<template_matching::MatchResult> hits;
        const double cpuBefore = cpuMs();
        const double nccMs = medianMs(runs, [&] { ncc.match(frame, hits); });
        // Divided by runs + 1 because the reading also spans the warm-up: 11 matches for 10 runs.
        const double nccCpu = (cpuMs() - cpuBefore) / (runs + 1);
        printRow("PatternMatcher", nccMs, score(hits, c.placements), c.placements.size(),
                 QString("(processor time %1 ms a match)").arg(nccCpu, 0, 'f', 1));
        if (reference) {
            const double refMs = referenceMs(frame, templ, stride);
            std::printf("  %-26s %10.1f ms  (every %d-th angle timed, scaled)  reference / ours: %.1f\n",
                        "brute force 1 deg", refMs, stride, refMs / nccMs);
        }
        }
        if (!matcherName.isEmpty() && matcherName != "edge")
            continue;

        EdgeTemplateMatcher edge;
        edge.createTemplate(greyImage(templ), 0.4f);
        const QImage frameImage = greyImage(frame);
        QList<eMatchResult> edgeHits;
        // The peak belongs to the whole process, so PatternMatcher or brute force work done before
        // can hide part of this matcher's growth.
        const long rssBefore = peakRssKb();
        // Half the runs, but at least one, since --runs 1 would otherwise give medianMs a count of
        // 0.
        const double edgeMs = medianMs(std::max(1, runs / 2), [&] { edgeHits = edge.match(frameImage, 0.7f, 50, 0.2f, 0.0f); });
        const long rssGrowth = peakRssKb() - rssBefore;
        printRow("EdgeTemplateMatcher", edgeMs, score(ConvertEdgeToStandard(edgeHits, c.templ.width, c.templ.height), c.placements),
                 c.placements.size(), QString("(minScore 0.7, no defect filter; peak RSS +%1 MB)").arg(rssGrowth / 1024.0, 0, 'f', 1));
        // The window's default defect share: clean parts must all pass it.
        const double filteredMs = medianMs(std::max(1, runs / 2), [&] { edgeHits = edge.match(frameImage, 0.7f, 50, 0.2f, 0.05f); });
        // edgeHits now holds the hits of the filtered runs, so the unfiltered row had to be scored
        // before them.
        printRow("EdgeTemplateMatcher", filteredMs, score(ConvertEdgeToStandard(edgeHits, c.templ.width, c.templ.height), c.placements),
                 c.placements.size(), QStringLiteral("(minScore 0.7, defect share 0.05)"));
    }
    // These comparisons run in a full run or with --core, and are left out once a case or matcher
    // is selected.
    if ((only.isEmpty() || only == "-") && matcherName.isEmpty()) {
        correlationCore();
        gradients();
    }
    return 0;
}
