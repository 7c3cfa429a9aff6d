// colourbench IMAGE [--table FILE] [--blend D] [--angle DEG]
// colourbench --distance R,G,B R,G,B
// The first form runs the colour-marking dialog's automatic road offscreen on a new colour-image
// shape of IMAGE with FILE as the colour table and prints one JSON object: the region shapes and the
// times. The second prints the distance of the first (main) colour to the second (preset).
#include "Gravcore.h"
#include "ServiceManage.h"
#include "TopCommonWindows/ColourRegions.h"
#include "TopCommonWindows/ColourTable.h"
#include "TopCommonWindows/MarkColoursWidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>

#include <polyclipping/clipper.hpp>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <unordered_map>

namespace {

// What passes the filter goes to standard error, so that standard output holds nothing but the
// result and can be read by another program.
void quiet(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type >= QtCriticalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// Accepts exactly three whole numbers from 0 to 255, with blanks around them allowed: "255, 0,12"
// is a colour, while "256,0,0" and "1,2" are not. The colour is written only on success.
bool parseColour(const QString &text, QColor &colour)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 3)
        return false;
    int v[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        v[i] = parts[i].trimmed().toInt(&ok);
        if (!ok || v[i] < 0 || v[i] > 255)
            return false;
    }
    colour = QColor(v[0], v[1], v[2]);
    return true;
}

// Returns the exit code 2, so that main can end with it directly. Failures after the arguments
// were accepted end with 1.
int usage()
{
    std::fprintf(stderr, "usage: colourbench IMAGE [--table FILE] [--blend D] [--angle DEG]\n"
                         "       colourbench --distance R,G,B R,G,B\n");
    return 2;
}

// Runs the event loop until done is set, measuring the longest gap between 1 ms ticks of the GUI
// thread. The loop sleeps between events as the application's does: a busy loop of processEvents
// would make the GUI thread a CPU-bound task that the scheduler preempts for whole time slices.
// Besides, the most processor time the GUI thread spent between two ticks: its own work, as
// opposed to a gap spent waiting for a processor on a loaded machine.
double threadCpuMs()
{
    timespec t{};
    // This clock counts the processor time of the calling thread alone. Worker threads are not
    // included, and a difference makes sense only between two calls from the same thread.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The flag is taken by reference because a signal handler sets it while the loop runs. The two
// maxima are only ever raised, so the caller has to start them at 0. The return value is the flag
// itself: false means that the time ran out.
bool waitFor(const bool &done, int timeoutMs, double &longestGapMs, double &longestBusyMs)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    double lastCpu = threadCpuMs();
    QEventLoop loop;
    QTimer tick;
    // A precise timer is asked for because the lateness of the ticks is the thing measured here.
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.nsecsElapsed();
        // The trace is written only when a gap beats the longest so far, so it shows the growing
        // records and not each tick.
        if ((now - last) / 1e6 > longestGapMs && qEnvironmentVariableIsSet("COLOURBENCH_TRACE"))
            std::fprintf(stderr, "gap %.1f ms ending at %.1f ms\n", (now - last) / 1e6, now / 1e6);
        longestGapMs = std::max(longestGapMs, (now - last) / 1e6);
        last = now;
        const double cpu = threadCpuMs();
        if (cpu - lastCpu > longestBusyMs && qEnvironmentVariableIsSet("COLOURBENCH_TRACE"))
            std::fprintf(stderr, "GUI work %.1f ms ending at %.1f ms\n", cpu - lastCpu, now / 1e6);
        longestBusyMs = std::max(longestBusyMs, cpu - lastCpu);
        lastCpu = cpu;
        // The flag is tested after the measurements, so the stretch of work that set it is still
        // counted. The loop then ends at this tick, at the latest at the first one past the time
        // limit.
        if (done || clock.elapsed() >= timeoutMs)
            loop.quit();
    });
    tick.start();
    // If the work was finished before the call, the loop is not entered and both maxima stay as
    // they were.
    if (!done)
        loop.exec();
    return done;
}

// The reference pass: every contour filled once with OpenCV and its quantised colours counted.
double openCvMainColours(const QImage &image, const std::vector<QPainterPath> &paths)
{
    // In this format each pixel is one 32-bit value, which is why a row can be read as uint below.
    // The Mat does not copy the pixels but points into rgb, so rgb has to live as long as it does;
    // it is only read.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const cv::Mat pixels(rgb.height(), rgb.width(), CV_8UC4, const_cast<uchar *>(rgb.constBits()),
                         size_t(rgb.bytesPerLine()));
    // The clock starts after the conversion, so the time covers the filling and counting but not
    // the change of format.
    QElapsedTimer clock;
    clock.start();
    // The mask is not initialised as a whole; each region clears its own box before it is filled.
    cv::Mat mask(rgb.height(), rgb.width(), CV_8UC1);
    // Each result is added to a volatile variable, so the compiler can't drop the counting as
    // unused.
    volatile uint sink = 0;
    for (const QPainterPath &path : paths) {
        // The subpaths of one region go into a single fillPoly call, which fills by the even-odd
        // rule. An inner outline therefore stays a hole; filled one by one, the holes would be
        // counted as well.
        std::vector<std::vector<cv::Point>> polys;
        for (const QPolygonF &poly : path.toSubpathPolygons()) {
            std::vector<cv::Point> pts;
            for (const QPointF &p : poly)
                pts.emplace_back(qRound(p.x()), qRound(p.y()));
            polys.push_back(std::move(pts));
        }
        // The box is widened to whole pixels and cut to the picture, so the loops below stay
        // inside both images. A region wholly outside gives an empty box and is skipped.
        const QRect box = path.boundingRect().toAlignedRect().intersected(rgb.rect());
        if (box.isEmpty())
            continue;
        // Clearing just the box keeps small regions cheap. Pixels left over outside it do no harm,
        // because counting reads only inside a box that has just been cleared.
        mask(cv::Rect(box.x(), box.y(), box.width(), box.height())).setTo(0);
        cv::fillPoly(mask, polys, cv::Scalar(255));
        std::unordered_map<uint, int> counts;
        // bottom() and right() name the last row and column inside the rectangle, hence the
        // comparison with <=.
        for (int y = box.top(); y <= box.bottom(); ++y) {
            const uchar *m = mask.ptr<uchar>(y);
            const uint *row = pixels.ptr<uint>(y);
            for (int x = box.left(); x <= box.right(); ++x)
                if (m[x])
                    ++counts[ColourRegions::quantizeColor(row[x])];
        }
        // The most frequent colour wins. With equal counts it is the one the map yields first,
        // because only a larger count replaces it.
        uint best = 0;
        int most = 0;
        for (const auto &[colour, n] : counts)
            if (n > most)
                best = colour, most = n;
        sink = sink + best;
    }
    return clock.nsecsElapsed() / 1e6;
}

// The reference union: each cluster's polygons handed to Clipper as they are, one non-zero union.
void clipperUnion(const ColourRegions::Groups &groups, const std::vector<std::vector<int>> &clusters)
{
    for (const std::vector<int> &members : clusters) {
        // One Clipper object per cluster, so polygons of different clusters are not united with
        // each other.
        ClipperLib::Clipper clipper;
        for (int m : members)
            for (const ColourRegions::Polygon &poly : groups[size_t(m)]) {
                // Clipper calculates with integers, so the coordinates are kept in sixteenths of a
                // pixel: 10.3 becomes 164.8 and is rounded to 165.
                ClipperLib::Path path;
                path.reserve(poly.size());
                for (const QPointF &p : poly)
                    path.emplace_back(ClipperLib::cInt(std::llround(p.x() * 16)), ClipperLib::cInt(std::llround(p.y() * 16)));
                clipper.AddPath(path, ClipperLib::ptSubject, true);
            }
        ClipperLib::Paths out;
        // The result is thrown away, since only the time is of interest.
        clipper.Execute(ClipperLib::ctUnion, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    }
}

// Does the same clusters as clipperUnion with the library's own function, and drops the results
// likewise.
void ourUnion(const ColourRegions::Groups &groups, const std::vector<std::vector<int>> &clusters)
{
    for (const std::vector<int> &members : clusters)
        ColourRegions::uniteGroups(groups, members);
}

// Median of alternating runs of both, so a passing load weighs on each alike.
std::pair<double, double> medianPair(int runs, const std::function<void()> &work, const std::function<void()> &ref)
{
    // There is no untimed round first. With five runs the median is the third of the sorted
    // values, so one or two slow first calls don't move it.
    std::vector<double> a, b;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        work();
        a.push_back(clock.nsecsElapsed() / 1e6);
        clock.restart();
        ref();
        b.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return {a[a.size() / 2], b[b.size() / 2]};
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings and the colour table of this run stay in a folder of its own.
    QTemporaryDir home;
    // Set before the application object and before userTablePath is asked, so that the table is
    // imported into the temporary folder and the user's own stays as it is.
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    qInstallMessageHandler(quiet);
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);

    // value(0) gives an empty string for an empty list, so this test works without any arguments.
    if (args.value(0) == QLatin1String("--distance")) {
        QColor main, preset;
        // The three arguments are the option and the two colours. The count is tested first, so
        // the indices are valid when the colours are parsed.
        if (args.size() != 3 || !parseColour(args[1], main) || !parseColour(args[2], preset))
            return usage();
        std::printf("%.2f\n", ColourRegions::calculateColorDistance(main, preset));
        return 0;
    }
    // The picture has to come first; an option in its place is refused.
    if (args.isEmpty() || args[0].startsWith(QLatin1String("--")))
        return usage();
    const QString imagePath = args.takeFirst();
    QString table;
    double blend = 4.0;
    double angle = 0;
    // Options are taken in pairs of name and value. A name without a value, an unknown name or a
    // number that can't be read ends in the usage text; if an option is given twice, the last one
    // counts.
    while (!args.isEmpty()) {
        const QString option = args.takeFirst();
        if (args.isEmpty())
            return usage();
        const QString value = args.takeFirst();
        bool ok = true;
        if (option == QLatin1String("--table"))
            table = value;
        else if (option == QLatin1String("--blend"))
            blend = value.toDouble(&ok);
        else if (option == QLatin1String("--angle"))
            angle = value.toDouble(&ok);
        else
            return usage();
        if (!ok)
            return usage();
    }

    // The folder is made first because it does not exist yet in the new temporary home. The import
    // comes before the dialog is built, so the table is in place when the dialog needs it.
    const QString tablePath = ColourTable::userTablePath();
    QDir().mkpath(QFileInfo(tablePath).absolutePath());
    if (!table.isEmpty()) {
        QString error;
        if (!ColourTable::importTable(table, tablePath, &error)) {
            std::fprintf(stderr, "colourbench: table %s: %s\n", qPrintable(table), qPrintable(error));
            return 1;
        }
    }

    // The library belongs to the application object, which deletes it at the end. The view is
    // created before the picture is added to the scene.
    auto *lib = new Gravcore(&app);
    lib->CreateGraphicsView();
    ServiceManage::Register(lib, QStringLiteral("Gravcore"));
    QGraphicsItem *item = lib->addCImgToScene(imagePath);
    if (!item) {
        std::fprintf(stderr, "colourbench: %s is no readable picture\n", qPrintable(imagePath));
        return 1;
    }
    // The shape is turned before its picture is fetched, so all later steps work on the rotated
    // state.
    if (angle != 0)
        lib->setItemRotate(angle);
    const QImage image = lib->getCQImage(item);

    // The dialog's road.
    MarkColoursWidget dialog;
    // Set by the dialog's signal and watched by waitFor. The connection is made before the run
    // starts, so an early finish is noticed too.
    bool coloured = false;
    QObject::connect(&dialog, &MarkColoursWidget::colouringFinished, [&coloured] { coloured = true; });
    QElapsedTimer traceClock;
    traceClock.start();
    if (qEnvironmentVariableIsSet("COLOURBENCH_TRACE"))
        QObject::connect(&dialog, &MarkColoursWidget::contoursShown, [&traceClock] {
            std::fprintf(stderr, "contours shown at %.1f ms\n", traceClock.nsecsElapsed() / 1e6);
        });
    // waitFor only raises these two, so they have to start at 0.
    double stallMs = 0;
    double busyMs = 0;
    QElapsedTimer clock;
    clock.start();
    // Shape and blending degree are set before the picture is shown, so they are known when the
    // colouring begins. The clock covers these calls as well as the wait.
    dialog.setOriginalItem(item);
    dialog.setBlendingDegree(blend);
    dialog.showOriginalImage(image);
    // Gives up after ten minutes, with a message and exit code 1 instead of a result.
    if (!waitFor(coloured, 600000, stallMs, busyMs)) {
        std::fprintf(stderr, "colourbench: the colour run did not finish\n");
        return 1;
    }
    const double roadMs = clock.nsecsElapsed() / 1e6;
    QElapsedTimer okClock;
    okClock.start();
    // The handler of the OK button is called directly. It is timed apart from the road and added
    // to it in the total.
    dialog.on_btn_ok_clicked();
    const double okMs = okClock.nsecsElapsed() / 1e6;

    // Extraction and merge alone, on the calling thread.
    clock.restart();
    // The groups found here are also the input of the merge, the clustering and both unions, so
    // those times refer to the same contours.
    const ColourRegions::Groups groups = lib->getCIMGContours(item, true);
    const double extractionMs = clock.nsecsElapsed() / 1e6;
    clock.restart();
    const ColourRegions::Groups merged = ColourRegions::mergeContoursByColor(image, groups, blend);
    const double mergeMs = clock.nsecsElapsed() / 1e6;
    // The cluster union alone, beside Clipper's own union of the same clusters.
    const std::vector<std::vector<int>> clusters = ColourRegions::clusterContoursByColor(image, groups, blend);
    // Both sides unite the same clusters of the same groups; the clustering itself was done before
    // and is not in either time.
    const auto [unionMs, clipperMs] = medianPair(
        5, [&] { ourUnion(groups, clusters); }, [&] { clipperUnion(groups, clusters); });

    // Matching alone: the main colour of every region and its closest entry.
    std::vector<QPainterPath> paths;
    for (int k = 0; k < dialog.contourCount(); ++k)
        if (!dialog.isContourDeleted(k))
            paths.push_back(dialog.contourPath(k));
    // The time includes fetching the colour table once. The list of paths was built before the
    // restart and does not count.
    clock.restart();
    const ColourTableMap colours = dialog.colourTable();
    for (const QPainterPath &path : paths)
        ColourRegions::matchClosestKey(colours, ColourRegions::extractMainColor(image, path));
    const double matchingMs = clock.nsecsElapsed() / 1e6;
    // Runs on the same regions as the matching above, without the deleted ones, so the two times
    // can be set side by side.
    const double openCvMs = openCvMainColours(image, paths);

    QJsonArray regions;
    const QList<QGraphicsItem *> shapes = dialog.getContourItems(item);
    const QMap<int, int> numbers = dialog.contourColourMap();
    // A second index, because the list of shapes has no entry for a deleted contour. With contours
    // 0, 1 and 2 and number 1 deleted, k = 2 belongs to shapes[1].
    int shape = 0;
    for (int k = 0; k < dialog.contourCount(); ++k) {
        // The second test keeps the index inside the list if there are fewer shapes than remaining
        // contours; such contours are left out of the output.
        if (dialog.isContourDeleted(k) || shape >= shapes.size())
            continue;
        const QPainterPath path = dialog.contourPath(k);
        const QRectF box = path.boundingRect();
        const s_itemPropety p = lib->getItemPropety(shapes[shape++]);
        // The index is the contour's number in the dialog, so it has gaps where contours were
        // deleted. A colour of -1 means that the contour has no entry in the map.
        regions.append(QJsonObject{
            {QStringLiteral("index"), k},
            {QStringLiteral("colour"), numbers.value(k, -1)},
            {QStringLiteral("bbox"), QJsonArray{box.x(), box.y(), box.width(), box.height()}},
            {QStringLiteral("area"), ColourRegions::calculateContourArea(ColourRegions::pathToContourData(path))},
            {QStringLiteral("speed"), p.markParam.speed},
            {QStringLiteral("powerMin"), p.markParam.powerMin},
            {QStringLiteral("dist"), double(p.fill.dist)}});
    }
    // All times are in milliseconds. The total is the dialog's road plus the OK step; the
    // separately repeated steps are not part of it.
    const QJsonObject times{{QStringLiteral("extraction"), extractionMs},
                            {QStringLiteral("merge"), mergeMs},
                            {QStringLiteral("union"), unionMs},
                            {QStringLiteral("unionClipperReference"), clipperMs},
                            {QStringLiteral("matching"), matchingMs},
                            {QStringLiteral("matchingOpenCvReference"), openCvMs},
                            {QStringLiteral("total"), roadMs + okMs},
                            {QStringLiteral("longestGuiStall"), stallMs},
                            {QStringLiteral("longestGuiBusy"), busyMs}};
    const QJsonObject out{{QStringLiteral("regions"), regions}, {QStringLiteral("times"), times}};
    // The compact form puts the whole object on one line.
    std::printf("%s\n", QJsonDocument(out).toJson(QJsonDocument::Compact).constData());
    return 0;
}
