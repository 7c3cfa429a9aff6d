// gridbench: circle-grid detectors next to their bare OpenCV chains and cv::findCirclesGrid.
//   gridbench [--runs N]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <functional>

#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>

#include "GridTargetRenderer.h"
#include "gridcorrection/Widget.h"
#include "viscorrection/CircleDetector.h"

namespace {

// Times three circle detectors on rendered grids in two frame sizes, each against a bare chain of
// OpenCV calls and against cv::findCirclesGrid. For each case main() renders a target with known
// centres, times the detector and its chain, and passes both times to row() with the detector's
// distance from the true centres. Timing goes through medianMs(), which runs the work once
// unmeasured, so that first-call costs stay out, and returns the middle of n sorted times; n must
// be at least 1. The chains' contour counts are not used, only their time.
double medianMs(int n, const std::function<void()> &work)
{
    work();
    std::vector<double> times;
    for (int i = 0; i < n; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Keeps the detectors' Qt log output out of the printed table.
void silent(QtMsgType, const QMessageLogContext &, const QString &) {}

// The engine's 3×3 / 9×9 detector without grouping, views or logs.
size_t bareNineChain(const cv::Mat &image)
{
    cv::Mat grey;
    cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
    cv::GaussianBlur(grey, grey, cv::Size(7, 7), 1.0);
    cv::Mat binary;
    cv::adaptiveThreshold(grey, binary, 255, cv::ADAPTIVE_THRESH_GAUSSIAN_C, cv::THRESH_BINARY_INV, 7, 2);
    // The 7 px threshold window responds mainly to the edge of a large dot, so the wide closing
    // joins gaps in that outline before contours are traced.
    cv::morphologyEx(binary, binary, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(19, 19)));
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(binary, contours, cv::RETR_LIST, cv::CHAIN_APPROX_NONE);
    size_t kept = 0;
    for (const auto &c : contours) {
        const double area = cv::contourArea(c), perimeter = cv::arcLength(c, true);
        // 2000 px is a disc of about 25 px radius; the smallest dots drawn for this chain have
        // radius 40, about 5027 px, before perspective.
        if (area < 2000 || perimeter <= 0)
            continue;
        cv::Point2f centre;
        float radius;
        // The circle is not used afterwards; it is computed so that its cost counts in the chain's
        // time.
        cv::minEnclosingCircle(c, centre, radius);
        ++kept;
    }
    return kept;
}

// The engine's n×n detector without the neighbour filter, views or logs.
size_t bareMoreChain(const cv::Mat &image)
{
    cv::Mat grey;
    cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
    cv::equalizeHist(grey, grey);
    // Together with the inverted threshold below, this selects pixels that are brighter than their
    // surroundings in the equalized image.
    cv::bitwise_not(grey, grey);
    cv::GaussianBlur(grey, grey, cv::Size(7, 7), 1.0);
    cv::Mat binary;
    cv::adaptiveThreshold(grey, binary, 255, cv::ADAPTIVE_THRESH_GAUSSIAN_C, cv::THRESH_BINARY_INV, 29, 5);
    cv::morphologyEx(binary, binary, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(5, 5)));
    std::vector<std::vector<cv::Point>> contours;
    std::vector<cv::Vec4i> hierarchy;
    cv::findContours(binary, contours, hierarchy, cv::RETR_TREE, cv::CHAIN_APPROX_SIMPLE);
    size_t kept = 0;
    for (const auto &c : contours) {
        const double area = cv::contourArea(c), perimeter = cv::arcLength(c, true);
        // Compares the area with a disc of radius 10, about 314 px. The accepted range of 0.6 to
        // 1.8 corresponds to radii of about 7.7 to 13.4 px, so this chain fits one dot size only.
        if (perimeter <= 0 || area / (CV_PI * 100) <= 0.6 || area / (CV_PI * 100) >= 1.8)
            continue;
        cv::Point2f centre;
        float radius;
        cv::minEnclosingCircle(c, centre, radius);
        ++kept;
    }
    return kept;
}

// The correction window's detector without views, logs or sorting.
size_t bareDetectorChain(const cv::Mat &image, const CircleDetector &d)
{
    cv::Mat grey;
    cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
    cv::equalizeHist(grey, grey);
    // Blur, threshold and morphology sizes come from the detector under test, so both do their
    // work at the same settings. OpenCV requires the blur and block sizes to be odd.
    cv::GaussianBlur(grey, grey, cv::Size(d.m_blurSize, d.m_blurSize), 2.0, 0);
    cv::Mat mask;
    cv::adaptiveThreshold(grey, mask, 255, cv::ADAPTIVE_THRESH_GAUSSIAN_C, cv::THRESH_BINARY, d.m_blockSize, 2.0);
    // Opening comes first to remove specks, which the closing could otherwise join to a dot.
    cv::morphologyEx(mask, mask, cv::MORPH_OPEN,
                     cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(d.m_openSize, d.m_openSize)));
    cv::morphologyEx(mask, mask, cv::MORPH_CLOSE,
                     cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(d.m_closeSize, d.m_closeSize)));
    std::vector<std::vector<cv::Point>> contours;
    std::vector<cv::Vec4i> hierarchy;
    cv::findContours(mask, contours, hierarchy, cv::RETR_TREE, cv::CHAIN_APPROX_SIMPLE);
    size_t kept = 0;
    for (size_t i = 0; i < contours.size(); ++i) {
        // Entry 2 is the index of the first child contour, negative if there is none. Keeping only
        // innermost contours avoids counting a ring by both its outer and inner edge.
        if (hierarchy[i][2] >= 0)
            continue;
        const double area = cv::contourArea(contours[i]);
        if (area <= 50 || area < d.m_minArea || area > d.m_maxArea)
            continue;
        cv::Point2f centre;
        float radius;
        cv::minEnclosingCircle(contours[i], centre, radius);
        ++kept;
    }
    return kept;
}

// rms stays at -1 when findCirclesGrid does not find the whole grid, so the table shows a failure
// as -1.000.
struct Reference
{
    double ms = 0;
    double rms = -1;
};

Reference findGrid(const cv::Mat &image, int n, const std::vector<cv::Point2d> &truth, int runs)
{
    cv::Mat grey;
    cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
    cv::SimpleBlobDetector::Params params;
    // The blob detector's default upper limit is 5000 px, just below the 5027 px of a radius 40
    // dot, and the dots of the larger frame exceed it several times over.
    params.maxArea = 1e7;
    const auto blobs = cv::SimpleBlobDetector::create(params);
    std::vector<cv::Point2f> found;
    bool ok = false;
    Reference r;
    // ok and found are overwritten by each run, so the accuracy below is that of the last one.
    r.ms = medianMs(runs, [&] {
        ok = cv::findCirclesGrid(grey, cv::Size(n, n), found, cv::CALIB_CB_SYMMETRIC_GRID | cv::CALIB_CB_CLUSTERING,
                                 blobs);
    });
    if (ok)
        r.rms = gridtarget::rmsToNearest(truth, found);
    return r;
}

// Accepts the results of all detectors here, as it needs nothing but a center member.
template<typename Circles>
std::vector<cv::Point2f> centres(const Circles &circles)
{
    std::vector<cv::Point2f> out;
    for (const auto &c : circles)
        out.push_back(c.center);
    return out;
}

// The ratio is detector time over chain time: 1.50 means the detector takes half as long again as
// its bare OpenCV calls.
void row(const char *name, const char *frame, double ours, double bare, size_t found, int expected, double rms,
         const Reference &ref)
{
    printf("%-22s %-6s %9.1f %9.1f %6.2f %5zu/%-4d %7.3f %9.1f %7.3f\n", name, frame, ours, bare, ours / bare, found,
           expected, rms, ref.ms, ref.rms);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(silent);
    int runs = 5;
    const QStringList args = app.arguments();
    const qsizetype at = args.indexOf("--runs");
    // Zero, negative or unreadable counts become 1, since the median needs at least one sample.
    if (at >= 0 && at + 1 < args.size())
        runs = std::max(1, args[at + 1].toInt());

    printf("%-22s %-6s %9s %9s %6s %10s %7s %9s %7s\n", "detector", "frame", "ms", "chain ms", "ratio", "found",
           "rms px", "fCG ms", "fCG rms");
    const struct
    {
        const char *name;
        cv::Size size;
    } frames[] = {{"5MP", {2592, 1944}}, {"20MP", {5472, 3648}}};
    for (const auto &f : frames) {
        // Scales the 3x3 scene with the frame width: about 2.11 for the larger frame, which turns
        // radius 40 into about 84. The perspective term is divided by the same factor, so the
        // distortion across the frame stays alike.
        const double s = f.size.width / 2592.0;
        const cv::Mat view = gridtarget::mildPerspective(2.0, 1.0, {0, 0}, 1e-5 / s);

        gridtarget::Target nine;
        nine.size = f.size;
        nine.radius = 40 * s;
        nine.planeCentres = gridtarget::gridCentres(3, 600 * s, {700 * s, 400 * s});
        nine.homography = view;
        nine.channels = 3;
        const gridtarget::Frame nineFrame = gridtarget::render(nine);
        Widget widget;
        std::vector<Circle> found;
        // found keeps the circles of the last run, which the row below counts and compares with
        // the true centres.
        const double ours = medianMs(runs, [&] { found = widget.detectCircles(nineFrame.image, 20, 10, 0.7f); });
        const double bare = medianMs(runs, [&] { bareNineChain(nineFrame.image); });
        row("detectCircles 3x3", f.name, ours, bare, found.size(), 9,
            gridtarget::rmsToNearest(nineFrame.centres, centres(found)), findGrid(nineFrame.image, 3, nineFrame.centres, runs));

        gridtarget::Target grid;
        grid.size = f.size;
        // Unlike the 3x3 dots, these keep radius and pitch in both frames, because the area range
        // in bareMoreChain() is fixed around radius 10. Only the position of the grid follows the
        // frame size.
        grid.radius = 10;
        grid.planeCentres = gridtarget::gridCentres(8, 110, {f.size.width * 0.35, f.size.height * 0.3});
        grid.homography = gridtarget::mildPerspective(2.0, 1.0, {0, 0}, 1e-6);
        grid.channels = 3;
        const gridtarget::Frame gridFrame = gridtarget::render(grid);
        const double oursMore =
            medianMs(runs, [&] { found = widget.detectMoreCircles(gridFrame.image, 50, 10, 0.5f, 8); });
        const double bareMore = medianMs(runs, [&] { bareMoreChain(gridFrame.image); });
        row("detectMoreCircles 8x8", f.name, oursMore, bareMore, found.size(), 64,
            gridtarget::rmsToNearest(gridFrame.centres, centres(found)), findGrid(gridFrame.image, 8, gridFrame.centres, runs));

        gridtarget::Target marks = grid;
        marks.radius = 12;
        const gridtarget::Frame markFrame = gridtarget::render(marks);
        CircleDetector detector;
        detector.m_minRadius = 6;
        detector.m_maxRadius = 16;
        // The area limits belong to radii of 0.8 and 1.6 times the drawn 12 px: 289 to 1158 px,
        // with the dot itself at about 452. A new marks.radius needs new limits here.
        detector.m_minArea = int(CV_PI * 9.6 * 9.6);
        detector.m_maxArea = int(CV_PI * 19.2 * 19.2);
        detector.m_minCircularity = 0.5f;
        std::vector<CircleInfo> infos;
        const double oursDet = medianMs(runs, [&] { infos = detector.detectCircles(markFrame.image, 8); });
        // Reads its sizes and area limits from detector, so the detector must be fully set up
        // before this point.
        const double bareDet = medianMs(runs, [&] { bareDetectorChain(markFrame.image, detector); });
        row("CircleDetector 8x8", f.name, oursDet, bareDet, infos.size(), 64,
            gridtarget::rmsToNearest(markFrame.centres, centres(infos)), findGrid(markFrame.image, 8, markFrame.centres, runs));
    }
    return 0;
}
