// visionbench: the vision library from the command line.
//   visionbench match --template T --frame F [--method ncc|edge] [--count N] [--score S] [--iou R]
//                     [--defect R] [--repeat N] [--settings DIR]
// trains the template, matches the frame and prints on its last line
//   {"ms": median match time, "hits": [{"x", "y", "angle", "score"}, ...]}
// with each hit's centre and counter-clockwise angle. The library's log lines are shown with --verbose.
// In place of --template, the template comes from a region of a picture, cut and trained as the vision
// window's train button does: --lmt FILE (picture and region of a template file, read as the window
// reads it) or --source IMG --roi X,Y,W,H [--roi-type 0|1|2]; --save-lmt OUT then writes the template
// file as the window's save button does (region from the region view). With --lmt the file's method,
// count, score, overlap and defect share apply unless a flag is given.
//
// Camera correction (light 1; --settings DIR holds DIR/MarkConfig/VisionSeting.ini, a fresh temporary
// folder when left out):
//   visionbench nine IMAGE [--points FILE] [--field MM]   picked (FILE) or detected nine-point calibration
//   visionbench plate IMAGE --points FILE [--field MM]     5×5 plate calibration
//   visionbench grid IMAGE --n N [--field MM]              n×n circles, ordered, n×n correction
//   visionbench detect IMAGE --radius-px R [--grid N]      the correction window's circle detector
//   visionbench state                                      the stored correction
// Point files are JSON [[x, y], ...]. The last line is one JSON object: "ok", "rotationMatrix",
// "roi", "Redcorrect_scale", "Redcorrect_scaleY", "RedMesure_Scale", "circles", "ReadCorrectResult", "ms".
// Exit 0 on success, 1 when the operation fails, 2 on a usage error.
//
// Frame correction as the capture thread does it:
//   visionbench correct IMG --out OUT --settings DIR [--full]
// DIR is the application-local data folder ("MarkConfig/VisionSeting.ini",
// "USB_camera_info/camera_params.yml"); OUT's format follows its suffix.
//
// Galvo field correction (points in millimetres, paired by index):
//   visionbench galvofit --field MM --theoretical FILE --actual FILE [--hand-scale S] [--first FILE]
//                        [--save-params FILE]
// prints {"ok", "b_x", "b_y"} (term order, 17 significant digits); a refused input exits 1 with "ok": false.
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>
#include <QJsonObject>
#include <QTextStream>
#include <algorithm>
#include <optional>
#include <cstdio>

#include <opencv2/imgcodecs.hpp>

#include "ConfigSettings.h"
#include "calibration/SymmetricCircleCalibrator.h"
#include "camerawizard/CameraMirrorCorrection.h"
#include "camerawizard/CharucoCornerDetector.h"
#include "capture/VideoThread.h"
#include "config/ConfigParameter.h"
#include "EdgeTemplateMatcher.h"
#include "ServiceManage.h"
#include "gridcorrection/NinePointsCorrection.h"
#include "viscorrection/CircleDetector.h"
#include "viscorrection/CorrectionMath.h"
#include "viscorrection/CorrectionParamFile.h"
#include "MatchConversion.h"
#include "PatternMatcher.h"
#include "roi/ROIGraphicsView.h"
#include "window/TemplateFile.h"

#include <QApplication>
#include <opencv2/imgproc.hpp>

namespace {

// Stays false until a command has parsed its arguments. quietHandler reads it at each message, so
// debug lines logged before that point are dropped even with --verbose.
bool g_verbose = false;

// Writes to stderr, which keeps stdout free for the JSON result. Only debug messages are held
// back; info, warning and critical messages pass whatever g_verbose says.
void quietHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg && !g_verbose)
        return;
    QTextStream(stderr) << message << '\n';
}

// For an operation that failed on a well-formed command line. It returns the exit code, so callers
// write "return fail(...)"; nothing goes to stdout, so such a run ends without a JSON line.
int fail(const QString &message)
{
    QTextStream(stderr) << "visionbench: " << message << '\n';
    return 1;
}

// Expects an 8-bit single-channel Mat. The QImage constructor only borrows the Mat's buffer, and
// copy() gives the result its own pixels, so it may outlive the Mat. The step is passed because
// Mat rows can be padded or belong to a larger picture.
QImage greyImage(const cv::Mat &grey)
{
    return QImage(grey.data, grey.cols, grey.rows, static_cast<qsizetype>(grey.step), QImage::Format_Grayscale8)
        .copy();
}

// Takes the list by value, so sorting leaves the caller's order alone. An even count averages the
// two middle values: 4, 1, 3, 2 gives 2.5. The list must not be empty; runMatch ensures that by
// requiring at least one repeat.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

// Settles each setting first, then builds a grey template from a picture or a region, trains one
// of the two matchers, times the repeats, optionally writes the template file and prints the hits.
// A failure at any stage returns before the JSON line is printed.
int runMatch(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Trains a template and finds it in a frame.");
    parser.addHelpOption();
    const QCommandLineOption templ("template", "Template picture.", "T");
    const QCommandLineOption frame("frame", "Frame picture.", "F");
    // Without a default of their own: a template file's values come between a flag and the default.
    const QCommandLineOption method("method", "ncc or edge (default ncc).", "M");
    const QCommandLineOption count("count", "Most hits (default 20).", "N");
    const QCommandLineOption score("score", "Lowest score, a fraction (default 0.85).", "S");
    const QCommandLineOption iou("iou", "Overlap share, a fraction (default 0.2).", "R");
    const QCommandLineOption defect("defect", "Largest defect share, a fraction (default 0.05).", "R");
    const QCommandLineOption repeat("repeat", "Match this many times; the median time is printed.", "N", "1");
    const QCommandLineOption settings("settings", "Application-local data folder (not needed to match).", "DIR");
    const QCommandLineOption verbose("verbose", "Show the library's log lines.");
    const QCommandLineOption lmt("lmt", "Template file: its picture and region give the template.", "FILE");
    const QCommandLineOption source("source", "Picture to cut the template from (with --roi).", "IMG");
    const QCommandLineOption roi("roi", "Region X,Y,W,H in picture pixels.", "X,Y,W,H");
    const QCommandLineOption roiType("roi-type", "Region kind: 0 rectangle, 1 circle, 2 ellipse.", "T", "0");
    const QCommandLineOption saveLmt("save-lmt", "After training, write the template file.", "OUT");
    parser.addOptions({templ, frame, method, count, score, iou, defect, repeat, settings, verbose, lmt, source, roi,
                       roiType, saveLmt});
    // process() ends the program itself on an unknown option or on --help, so the code below sees
    // only options that were declared.
    parser.process(arguments);
    g_verbose = parser.isSet(verbose);

    // A region source wins over --template when both are given, and further down --lmt wins over
    // --source.
    const bool fromRegion = parser.isSet(lmt) || parser.isSet(source);
    if ((!parser.isSet(templ) && !fromRegion) || !parser.isSet(frame))
        return fail("--template (or --lmt, or --source with --roi) and --frame are required");
    TemplateFile::Content file;
    // The read is attempted only with --lmt. Otherwise file keeps its default-constructed state,
    // and valueOf and the value_or calls deal with values that are absent.
    if (parser.isSet(lmt) && TemplateFile::read(parser.value(lmt), file) != TemplateFile::ReadStatus::Ok)
        return fail("cannot read the template file " + parser.value(lmt));
    // A flag, else the template file's value, else the vision window's default.
    auto valueOf = [&](const QCommandLineOption &option, const auto &fromFile, const QString &fallback) {
        // With --score 0.9 and a file that stores 0.7 the result is 0.9; without the flag it is
        // 0.7; with neither it is the fallback text. All three come back as text, so one
        // conversion and one check below cover them.
        if (parser.isSet(option))
            return parser.value(option);
        if (!fromFile)
            return fallback;
        // QString::number takes a format and a precision only for floating-point values, so
        // integers need their own branch. Seventeen significant digits bring a double back
        // unchanged when the text is parsed again.
        if constexpr (std::is_integral_v<std::decay_t<decltype(*fromFile)>>)
            return QString::number(*fromFile);
        else
            return QString::number(*fromFile, 'g', 17);
    };
    // Empty when the flag is absent, because the option has no default; the block below then picks
    // the method from the file or falls back to ncc.
    QString kind = parser.value(method);
    if (!parser.isSet(method)) {
        kind = "ncc";
        // In the file 0 stands for ncc and 1 for edge. Another number is refused instead of
        // quietly running as ncc, while an absent value keeps ncc. With --method given, the file's
        // number is not looked at.
        if (file.matchMethod && *file.matchMethod != 0 && *file.matchMethod != 1)
            return fail(QString("the template file names the unknown method %1").arg(*file.matchMethod));
        if (file.matchMethod == 1)
            kind = "edge";
    }
    if (kind != "ncc" && kind != "edge")
        return fail("--method is ncc or edge");
    // One flag for each conversion, so that a single test reports them all: "--score abc" clears
    // ok[1] and leaves the others true.
    bool ok[5] = {true, true, true, true, true};
    const int maxCount = valueOf(count, file.matchNumber, "20").toInt(&ok[0]);
    const double minScore = valueOf(score, file.matchScore, "0.85").toDouble(&ok[1]);
    const double iouThreshold = valueOf(iou, file.iouThreshold, "0.2").toDouble(&ok[2]);
    const double defectRatio = valueOf(defect, file.maxDefectRatio, "0.05").toDouble(&ok[3]);
    const int repeats = parser.value(repeat).toInt(&ok[4]);
    // At least one repeat is needed because median() reads from the list of times, which gets one
    // entry per repeat.
    if (std::find(std::begin(ok), std::end(ok), false) != std::end(ok) || repeats < 1)
        return fail("count, score, iou, defect and repeat take numbers (repeat at least 1)");

    // The matchers train on templateGrey. templateMask stays empty when the whole rectangle
    // counts, and templateColour keeps the cut with its original channels for the saved file.
    cv::Mat templateGrey;
    cv::Mat templateMask;
    cv::Mat templateColour;
    // A widget, so the QApplication made in main must already exist. It is declared outside the
    // region branch because the save step reads the region and the picture back from it.
    ROIGraphicsView view;
    if (fromRegion) {
        cv::Mat picture;
        ROIGraphicsView::ROIDef def;
        if (parser.isSet(lmt)) {
            picture = file.sourceImage;
            def = {file.roiType, file.roi};
        } else {
            picture = cv::imread(parser.value(source).toStdString(), cv::IMREAD_UNCHANGED);
            const QStringList parts = parser.value(roi).split(',');
            // The flag is also the loop condition, so the loop stops at the first bad part:
            // "10,20,x,5" ends at x with false. Without that, the valid 5 would set it back to
            // true.
            bool numbers = parts.size() == 4;
            double v[4] = {0, 0, 0, 0};
            for (int i = 0; numbers && i < 4; ++i)
                v[i] = parts[i].toDouble(&numbers);
            if (!numbers)
                return fail("--roi takes X,Y,W,H");
            def = {parser.value(roiType).toInt(), QRectF(v[0], v[1], v[2], v[3])};
        }
        if (picture.empty())
            return fail("no picture to cut the template from");
        // The view itself does the cutting: it gets the picture, then the region, and only then is
        // asked for the template and the mask.
        view.setImage(picture);
        view.addROI(def);
        templateColour = view.getTemplateImage();
        if (templateColour.empty())
            return fail("the region cuts nothing from the picture");
        // A colour cut has to become one channel before training. The last branch clones, so that
        // templateGrey does not share its pixels with templateColour.
        if (templateColour.channels() == 3)
            cv::cvtColor(templateColour, templateGrey, cv::COLOR_BGR2GRAY);
        else if (templateColour.channels() == 4)
            cv::cvtColor(templateColour, templateGrey, cv::COLOR_BGRA2GRAY);
        else
            templateGrey = templateColour.clone();
        // A mask with every pixel set or none set describes no shape inside the rectangle and is
        // left out. A circle in an 80 by 80 cut sets about 5027 of 6400 pixels, so its mask is
        // kept; a full rectangle sets all 6400. Only the ncc branch takes the mask.
        const cv::Mat mask = view.getTemplateMask();
        const int set = cv::countNonZero(mask);
        if (set > 0 && set < mask.rows * mask.cols)
            templateMask = mask;
    } else {
        // The picture is reduced to grey while it is read. imread reports failure with an empty
        // Mat instead of an exception, which the test below catches.
        templateGrey = cv::imread(parser.value(templ).toStdString(), cv::IMREAD_GRAYSCALE);
    }
    if (templateGrey.empty())
        return fail("cannot read the template " + parser.value(templ));
    const cv::Mat frameGrey = cv::imread(parser.value(frame).toStdString(), cv::IMREAD_GRAYSCALE);
    if (frameGrey.empty())
        return fail("cannot read the frame " + parser.value(frame));

    // Both branches fill these two: hits in one common form, and one time in milliseconds for each
    // repeat. Training happens before the loops and is not part of the times.
    std::vector<template_matching::MatchResult> hits;
    std::vector<double> times;
    if (kind == "ncc") {
        template_matching::MatcherParam param;
        param.maxCount = maxCount;
        param.minScore = minScore;
        param.iouThreshold = iouThreshold;
        // The angle tolerance and the top-level area are fixed here; no flag and no template file
        // value changes them.
        param.toleranceAngle = 180.0;
        param.topLevelMinArea = 256.0;
        template_matching::PatternMatcher matcher(param);
        matcher.setMaxDefectRatio(defectRatio);
        // The mask overload is used only when a real shape was found above. A negative return
        // means the template was refused, and the number is passed on in the message.
        const int trained = templateMask.empty() ? matcher.setTemplate(templateGrey)
                                                 : matcher.setTemplate(templateGrey, templateMask);
        if (trained < 0)
            return fail(QString("the template was refused (%1)").arg(trained));
        for (int i = 0; i < repeats; ++i) {
            QElapsedTimer timer;
            timer.start();
            const int rc = matcher.match(frameGrey, hits);
            // The clock is read straight after the match, before the return code is examined.
            // Nanoseconds divided by a million give milliseconds: 2500000 becomes 2.5.
            times.push_back(timer.nsecsElapsed() / 1e6);
            if (rc < 0)
                return fail(QString("the frame was refused (%1)").arg(rc));
        }
    } else {
        EdgeTemplateMatcher matcher;
        matcher.createTemplate(greyImage(templateGrey), 0.4f);
        // Converted once, ahead of the loop, so the measured time holds the match alone and not
        // the copy of the frame.
        const QImage frameImage = greyImage(frameGrey);
        for (int i = 0; i < repeats; ++i) {
            QElapsedTimer timer;
            timer.start();
            const QList<eMatchResult> found = matcher.match(frameImage, float(minScore), maxCount, float(iouThreshold),
                                                            float(defectRatio));
            times.push_back(timer.nsecsElapsed() / 1e6);
            // Brings the edge matcher's hits into the same type as the ncc hits, which needs the
            // template's width and height. It runs after the time is stored, so it does not count,
            // and the JSON code below need not know the method.
            hits = ConvertEdgeToStandard(found, templateGrey.cols, templateGrey.rows);
        }
    }

    // Comes after the match, so a template or frame that was refused writes no file. It also comes
    // before the JSON line, so a failed write ends with exit 1 and no result.
    if (parser.isSet(saveLmt)) {
        // The values this run used; what it did not use (channel, threshold, grey) stays as the file had it.
        TemplateFile::Content out;
        // The reverse of the mapping used when the method is read, so a file saved here selects
        // the same method when it comes back through --lmt.
        out.matchMethod = kind == "edge" ? 1 : 0;
        out.matchNumber = maxCount;
        out.matchScore = minScore;
        out.iouThreshold = iouThreshold;
        out.maxDefectRatio = defectRatio;
        out.channel = file.channel.value_or(0);
        out.thresholdValue = file.thresholdValue.value_or(128);
        out.graySymbol = file.graySymbol.value_or(true);
        const ROIGraphicsView::ROIDef def = view.getROIDef();
        // A template given as a picture has no region of its own. It is stored as a rectangle over
        // the whole picture: 64 by 48 pixels becomes type 0 with 0, 0, 64, 48, and the same grey
        // picture serves as source and template.
        out.roiType = fromRegion ? def.type : 0;
        out.roi = fromRegion ? def.rect : QRectF(0, 0, templateGrey.cols, templateGrey.rows);
        out.sourceImage = fromRegion ? view.getSourceImage() : templateGrey;
        out.templateImage = fromRegion ? templateColour : templateGrey;
        if (TemplateFile::write(parser.value(saveLmt), out) != TemplateFile::WriteStatus::Ok)
            return fail("cannot write the template file " + parser.value(saveLmt));
    }

    // A frame without hits is no failure: the list is empty and the exit code is 0.
    QJsonArray list;
    for (const template_matching::MatchResult &hit : hits)
        list.append(QJsonObject {{"x", hit.center.x}, {"y", hit.center.y}, {"angle", hit.angle}, {"score", hit.score}});
    const QJsonObject result {{"ms", median(times)}, {"hits", list}};
    QTextStream(stdout) << QJsonDocument(result).toJson(QJsonDocument::Compact) << '\n';
    return 0;
}

// For a wrong command line, where fail() is for an operation that went wrong; the exit code 2 lets
// a script tell the two apart.
int usage(const QString &message)
{
    QTextStream(stderr) << "visionbench: " << message << '\n';
    return 2;
}

// [[x, y], ...] or nothing (an error is printed) when the file is no such list.
std::optional<QList<QPointF>> readPoints(const QString &path)
{
    // The cause is printed here, and the caller chooses the exit code: runCorrection treats a
    // missing list as a usage error, runGalvoFit as a refused input.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << "visionbench: cannot read " << path << '\n';
        return std::nullopt;
    }
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    // Text that is not valid JSON gives a null document, which fails this test too. An empty array
    // passes, so the result can be a list without points.
    if (!document.isArray()) {
        QTextStream(stderr) << "visionbench: " << path << " is not a JSON list of [x, y]\n";
        return std::nullopt;
    }
    QList<QPointF> points;
    for (const QJsonValue &entry : document.array()) {
        // toArray() gives an empty array for an entry that is no array, so the size test covers
        // that case. One bad entry refuses the whole file, since skipping it would shift the
        // points after it and break pairing by index.
        const QJsonArray pair = entry.toArray();
        if (pair.size() != 2 || !pair[0].isDouble() || !pair[1].isDouble()) {
            QTextStream(stderr) << "visionbench: " << path << " is not a JSON list of [x, y]\n";
            return std::nullopt;
        }
        points.append(QPointF(pair[0].toDouble(), pair[1].toDouble()));
    }
    return points;
}

// Writes the form readPoints accepts, so a printed list can be stored and passed back as a point
// file.
QJsonArray pointsJson(const QList<QPointF> &points)
{
    QJsonArray list;
    for (const QPointF &p : points)
        list.append(QJsonArray {p.x(), p.y()});
    return list;
}

QJsonArray circlesJson(const std::vector<Circle> &circles)
{
    QJsonArray list;
    for (const Circle &c : circles)
        list.append(QJsonArray {double(c.center.x), double(c.center.y)});
    return list;
}

// Reads results after an operation has run. The matrix and the rectangle come from the engine, but
// the three scales are globals, so they must be set before this call. An empty matrix gives an
// empty list of rows.
QJsonObject correctionJson(NinePointsCorrection &engine)
{
    QJsonArray rows;
    const cv::Mat H = engine.getRotatedMat();
    // at<double> is correct only for a matrix of 64-bit floats; another element type would be
    // misread.
    for (int r = 0; r < H.rows; ++r) {
        QJsonArray row;
        for (int c = 0; c < H.cols; ++c)
            row.append(H.at<double>(r, c));
        rows.append(row);
    }
    const cv::Rect2d roi = engine.getRect();
    return QJsonObject {{"rotationMatrix", rows},
                        {"roi", QJsonArray {roi.x, roi.y, roi.width, roi.height}},
                        {"Redcorrect_scale", Redcorrect_scale},
                        {"Redcorrect_scaleY", Redcorrect_scaleY},
                        {"RedMesure_Scale", RedMesure_Scale}};
}

// The camera correction commands share their options, settings folder and output. Each branch sets
// ok and perhaps circles, and the common tail prints them. An operation that runs but does not
// succeed still prints its JSON, with ok false and exit 1.
int runCorrection(const QString &command, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Camera correction from circle grids.");
    parser.addHelpOption();
    const QCommandLineOption points("points", "JSON list of [x, y] image points.", "FILE");
    const QCommandLineOption field("field", "Field size in millimetres (default 110).", "MM", "110");
    const QCommandLineOption side("n", "Grid side.", "N");
    const QCommandLineOption radius("radius-px", "Expected circle radius in pixels.", "R");
    const QCommandLineOption grid("grid", "Circles per side (default 3).", "N", "3");
    const QCommandLineOption settings("settings", "Application-local data folder.", "DIR");
    const QCommandLineOption verbose("verbose", "Show the library's log lines.");
    parser.addOptions({points, field, side, radius, grid, settings, verbose});
    parser.addPositionalArgument("IMAGE", "Camera image.");
    // parse() hands an error back where process() would end the program, so a bad option goes
    // through usage() and exits with 2.
    if (!parser.parse(arguments))
        return usage(parser.errorText());
    g_verbose = parser.isSet(verbose);
    const QStringList positional = parser.positionalArguments();
    const bool needsImage = command != "state";
    // main has already taken the command word out of the arguments, so the image is the only
    // positional argument left.
    if (positional.size() != (needsImage ? 1 : 0))
        return usage(needsImage ? "one IMAGE is required" : "state takes no image");
    bool fieldOk = false;
    const double fieldMm = parser.value(field).toDouble(&fieldOk);
    // Written as a negated comparison so that NaN is refused too: "nan" converts successfully, but
    // nan > 0 is false.
    if (!fieldOk || !(fieldMm > 0))
        return usage("--field takes a positive number");

    // Declared before config, so that it is destroyed after it: the folder goes only once the
    // settings object is gone. Without --settings a correction therefore does not outlast the run.
    QTemporaryDir scratch;
    const QString folder = parser.isSet(settings) ? parser.value(settings) : scratch.path();
    QDir().mkpath(folder + "/MarkConfig");
    ConfigSettings config(folder + "/MarkConfig/VisionSeting.ini");
    // Receives the address of a local object, so the name is deleted again below while config
    // still exists.
    ServiceManage::Register(&config, "ConfigSettings");

    cv::Mat image;
    if (needsImage) {
        // Reads the file with its own depth and channels, so the depth has to be brought to 8 bits
        // here. For 16-bit pictures 65535 / 257 is 255, which maps the full range exactly; other
        // depths keep their values and are clamped to 0..255.
        image = cv::imread(positional.first().toStdString(), cv::IMREAD_UNCHANGED);
        if (image.empty())
            return fail("cannot read the image " + positional.first());
        if (image.depth() != CV_8U)
            image.convertTo(image, CV_8U, image.depth() == CV_16U ? 1.0 / 257 : 1.0);
    }

    // Starts after the image is loaded, so reading the picture is not timed, while building the
    // engine and reading a point file are.
    QElapsedTimer timer;
    timer.start();
    NinePointsCorrection engine;
    engine.SetFieldMirrorSize(fieldMm);
    bool ok = false;
    QJsonArray circles;
    if (command == "nine") {
        if (parser.isSet(points)) {
            const auto picked = readPoints(parser.value(points));
            if (!picked)
                return usage("--points needs a JSON list of [x, y]");
            ok = engine.calibration(image, 1, *picked);
        } else {
            ok = engine.autoCalibration(image, 1);
        }
        // Taken from the engine for both the picked and the detected variant, and also when the
        // calibration failed, so the output still shows the circles it holds.
        circles = circlesJson(engine.m_circles);
    } else if (command == "plate") {
        // A missing --points and an unreadable file both end as an empty optional, so one test
        // serves both.
        const auto picked = parser.isSet(points) ? readPoints(parser.value(points)) : std::nullopt;
        if (!picked)
            return usage("plate needs --points FILE with a JSON list of [x, y]");
        ok = engine.plateCalibration(image, 1, *picked);
    } else if (command == "grid") {
        bool nOk = false;
        const int n = parser.value(side).toInt(&nOk);
        if (!nOk || n < 2)
            return usage("grid needs --n N (2 or more)");
        QList<QPointF> found = engine.autoCalibrationCircles(image, n);
        circles = pointsJson(found);
        // The printed list was made just before, so it keeps the order of detection. The sort has
        // to come before the correction, which receives the points afterwards. When nothing is
        // detected both steps are skipped and ok stays false.
        if (!found.isEmpty()) {
            engine.sortNxNGrid(found, n);
            ok = engine.PrespectiveMoreCorrection(found, n);
        }
    } else if (command == "detect") {
        bool rOk = false, gOk = false;
        const double r = parser.value(radius).toDouble(&rOk);
        const int gridSide = parser.value(grid).toInt(&gOk);
        if (!rOk || !(r > 0) || !gOk)
            return usage("detect needs --radius-px R (positive) and an integer --grid");
        // The limits the correction window derives from the expected radius.
        CircleDetector detector;
        // For R = 10 the radius limits are 5 and 14 and the area limits are 201 and 804, since
        // int() drops the fraction. The area limits use 0.8 and 1.6 times the radius, so they are
        // a separate condition and do not simply repeat the radius limits.
        detector.m_minRadius = int(0.5 * r);
        detector.m_maxRadius = int(1.4 * r);
        detector.m_minArea = int(CV_PI * (0.8 * r) * (0.8 * r));
        detector.m_maxArea = int(CV_PI * (1.6 * r) * (1.6 * r));
        detector.m_minCircularity = 0.5f;
        for (const CircleInfo &c : detector.detectCircles(image, gridSide))
            circles.append(QJsonArray {double(c.center.x), double(c.center.y)});
        // One circle is enough for success; the count is not compared with --grid.
        ok = !circles.isEmpty();
    } else {
        ok = engine.ReadCorrectResult();
        // correctionJson prints the globals, and no calibration has run in this branch, so the
        // stored values are copied into them first.
        Redcorrect_scale = config.Get("VisionCorrection", "Redcorrect_scale").toDouble();
        Redcorrect_scaleY = config.Get("VisionCorrection", "Redcorrect_scaleY").toDouble();
        RedMesure_Scale = config.Get("VisionCorrection", "RedMesure_Scale").toDouble();
    }
    const double ms = timer.nsecsElapsed() / 1e6;

    // Built before ReadCorrectResult is called below, so for the calibration commands the matrix
    // and rectangle are what the operation left in the engine, not what a later read might load.
    QJsonObject result = correctionJson(engine);
    result.insert("ok", ok);
    result.insert("circles", circles);
    // Reads the stored correction again after the command, which shows whether one is available
    // now. It comes after the clock was read and does not count in ms.
    result.insert("ReadCorrectResult", engine.ReadCorrectResult());
    result.insert("ms", ms);
    ServiceManage::Delete("ConfigSettings");
    QTextStream(stdout) << QJsonDocument(result).toJson(QJsonDocument::Compact) << '\n';
    return ok ? 0 : 1;
}

// The wizard's work-area step with IMAGE as the current frame.
int runWorkArea(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Work-area correction from one ChArUco board image.");
    parser.addHelpOption();
    const QCommandLineOption field("field", "Field size in millimetres (default 110).", "MM", "110");
    const QCommandLineOption settings("settings", "Application-local data folder.", "DIR");
    const QCommandLineOption verbose("verbose", "Show the library's log lines.");
    parser.addOptions({field, settings, verbose});
    parser.addPositionalArgument("IMAGE", "Camera image of the board.");
    if (!parser.parse(arguments))
        return usage(parser.errorText());
    g_verbose = parser.isSet(verbose);
    // The settings folder is required here; this command has no temporary one to fall back on.
    if (parser.positionalArguments().size() != 1 || !parser.isSet(settings))
        return usage("workarea IMAGE [--field MM] --settings DIR");
    bool fieldOk = false;
    const double fieldMm = parser.value(field).toDouble(&fieldOk);
    if (!fieldOk || !(fieldMm > 0))
        return usage("--field takes a positive number");
    const QString folder = parser.value(settings);
    QDir().mkpath(folder + "/MarkConfig");
    ConfigSettings config(folder + "/MarkConfig/VisionSeting.ini");
    ServiceManage::Register(&config, "ConfigSettings");
    // Forces three 8-bit channels, so the depth conversion that runCorrection needs does not
    // arise.
    const cv::Mat image = cv::imread(parser.positionalArguments().first().toStdString(), cv::IMREAD_COLOR);
    if (image.empty())
        return fail("cannot read the image " + parser.positionalArguments().first());

    NinePointsCorrection engine;
    engine.SetFieldMirrorSize(fieldMm);
    QElapsedTimer timer;
    timer.start();
    // The engine is passed by address and read by correctionJson afterwards, so both must use the
    // same object. The time covers this whole call.
    const CharucoWorkAreaOutcome outcome = correctWorkArea(image, &engine);
    const double ms = timer.nsecsElapsed() / 1e6;
    // Only Done counts as success. With another outcome the JSON is still printed with the corners
    // and points the outcome holds, and the exit code is 1.
    const bool ok = outcome.result == CharucoWorkAreaOutcome::Done;
    QJsonObject result = correctionJson(engine);
    QJsonArray corners;
    for (const cv::Point2f &p : outcome.detection.charucoCorners)
        corners.append(QJsonArray {double(p.x), double(p.y)});
    result.insert("ok", ok);
    result.insert("corners", corners);
    result.insert("angle", outcome.points.angle);
    result.insert("points", pointsJson(outcome.points.points));
    result.insert("ms", ms);
    ServiceManage::Delete("ConfigSettings");
    QTextStream(stdout) << QJsonDocument(result).toJson(QJsonDocument::Compact) << '\n';
    return ok ? 0 : 1;
}

// The wizard's camera calibration on these shots.
int runCameraCalibration(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Camera calibration from ChArUco board shots.");
    parser.addHelpOption();
    const QCommandLineOption out("out", "Calibration file to write.", "FILE");
    const QCommandLineOption settings("settings", "Application-local data folder.", "DIR");
    const QCommandLineOption verbose("verbose", "Show the library's log lines.");
    parser.addOptions({out, settings, verbose});
    parser.addPositionalArgument("IMAGE", "Board shots.", "IMAGE...");
    if (!parser.parse(arguments))
        return usage(parser.errorText());
    g_verbose = parser.isSet(verbose);
    if (parser.positionalArguments().isEmpty() || !parser.isSet(out) || !parser.isSet(settings))
        return usage("camcal IMAGE... --out FILE --settings DIR");
    QDir().mkpath(parser.value(settings) + "/MarkConfig");

    // Three parallel lists: entry i of each belongs to the same shot, so they must grow together.
    // A shot without a detection adds to none of them.
    std::vector<std::vector<cv::Point2f>> corners;
    std::vector<std::vector<int>> ids;
    std::vector<cv::Mat> images;
    for (const QString &name : parser.positionalArguments()) {
        // Counts accepted shots, not names. With 15 names and two unusable among the first 14,
        // those 14 give the 12 shots and the last file is never opened.
        if (images.size() >= 12)
            break;
        const cv::Mat image = cv::imread(name.toStdString(), cv::IMREAD_COLOR);
        // A file that cannot be read ends the run, while a readable picture without a usable board
        // is merely passed over below.
        if (image.empty())
            return fail("cannot read the image " + name);
        CharucoDetection detection;
        try {
            if (!CharucoCornerDetector::detectCorners(image, detection))
                continue;
        } catch (const cv::Exception &e) {
            return fail(QString("detection failed on %1: %2").arg(name, e.what()));
        }
        corners.push_back(detection.charucoCorners);
        ids.push_back(detection.charucoIds);
        images.push_back(image);
    }
    SymmetricCircleCalibrator calibrator(cv::Size(8, 8), 25.0f);
    // The emptiness test comes first, so the calibrator is never called without a shot; ok is then
    // false, with 0 views.
    const bool ok = !images.empty() && calibrator.calibrateByCorners(corners, ids, images);
    // Stays at -1 when the calibration fails, which cannot be mistaken for a measured error.
    double error = -1.0;
    QJsonArray matrix;
    if (ok) {
        // Must come before the next line, which takes the reprojection error from the file just
        // written and not from the calibrator.
        calibrator.saveParameters(parser.value(out).toStdString());
        CameraMirrorCorrection::readReprojectionError(parser.value(out), error);
        const cv::Mat K = calibrator.cameraMatrix();
        for (int r = 0; r < K.rows; ++r) {
            QJsonArray row;
            for (int c = 0; c < K.cols; ++c)
                row.append(K.at<double>(r, c));
            matrix.append(row);
        }
    }
    const QJsonObject result {{"ok", ok}, {"views", int(images.size())}, {"camera_matrix", matrix},
                              {"reprojection_error", error}};
    QTextStream(stdout) << QJsonDocument(result).toJson(QJsonDocument::Compact) << '\n';
    return ok ? 0 : 1;
}

} // namespace

// Turns the given folder into the application's data folder, sends one frame through VideoThread's
// correction functions by calling them directly, without starting the thread, and writes the
// picture. The JSON line appears only after the picture has been written.
int runCorrect(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Corrects a frame as the capture thread does.");
    parser.addHelpOption();
    const QCommandLineOption out("out", "Corrected picture.", "OUT");
    const QCommandLineOption settings("settings", "Application-local data folder.", "DIR");
    const QCommandLineOption full("full", "Keep the whole frame (no cut to the work area).");
    const QCommandLineOption verbose("verbose", "Show the library's debug lines.");
    parser.addOptions({out, settings, full, verbose});
    parser.addPositionalArgument("IMG", "Camera frame.");
    parser.process(arguments);
    g_verbose = parser.isSet(verbose);
    if (parser.positionalArguments().size() != 1 || !parser.isSet(out) || !parser.isSet(settings))
        return usage("usage: visionbench correct IMG --out OUT --settings DIR [--full]");
    // The library finds its files under the application-local data folder: make DIR that folder, so
    // that nothing is read from or written to the user's own.
    const QDir dir(parser.value(settings));
    if (!QDir().mkpath(dir.absolutePath()))
        return fail("cannot use " + dir.absolutePath());
    // Qt on Linux forms the data folder from XDG_DATA_HOME, the organisation and the application
    // name, so the path is split in two. /tmp/run/data gives XDG_DATA_HOME /tmp/run and the
    // application name data, which join to /tmp/run/data again.
    QDir parent(dir.absolutePath());
    parent.cdUp();
    qputenv("XDG_DATA_HOME", parent.absolutePath().toLocal8Bit());
    // An organisation name would add one more folder level to the path, so it has to be empty.
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setApplicationName(dir.dirName());

    const cv::Mat frame = cv::imread(parser.positionalArguments().first().toStdString(), cv::IMREAD_COLOR);
    if (frame.empty())
        return fail("cannot read " + parser.positionalArguments().first());
    // The environment and the names are set before this object and the ones below are built, so a
    // lookup of the data folder in their constructors already leads to DIR.
    ConfigParameter config;
    NinePointsCorrection correction;
    // Registered before the VideoThread is built and deleted once the picture is made, while the
    // local object still exists.
    ServiceManage::Register(&correction, "NinePointsCorrection");
    VideoThread thread(dir.absolutePath() + "/USB_camera_info/camera_params.yml");
    const cv::Mat result = parser.isSet(full) ? thread.calibraionImageFull(frame) : thread.calibraionImage(frame);
    ServiceManage::Delete("NinePointsCorrection");
    if (result.empty())
        return fail("the correction gave no picture");
    // imwrite fails in two ways: it throws for a suffix without an encoder and returns false when
    // the file cannot be written. Both end with a message and exit 1.
    try {
        if (!cv::imwrite(parser.value(out).toStdString(), result))
            return fail("cannot write " + parser.value(out));
    } catch (const cv::Exception &e) {
        return fail("cannot write " + parser.value(out) + ": " + e.what());
    }
    QTextStream(stdout) << QJsonDocument(QJsonObject{{"ok", true}, {"width", result.cols}, {"height", result.rows}})
                               .toJson(QJsonDocument::Compact)
                        << '\n';
    return 0;
}

// The galvo field correction without the window: first pass, or the residual pass from --first.
int runGalvoFit(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Galvo field correction from paired millimetre points.");
    parser.addHelpOption();
    const QCommandLineOption field("field", "Field size in millimetres.", "MM");
    const QCommandLineOption theoretical("theoretical", "JSON list of [x, y] ideal points (mm).", "FILE");
    const QCommandLineOption actual("actual", "JSON list of [x, y] measured points (mm), paired by index.", "FILE");
    const QCommandLineOption handScale("hand-scale", "Manual X scale factor (default 1).", "S", "1");
    const QCommandLineOption first("first", "JSON {\"b_x\": [9], \"b_y\": [9]}: run the residual pass.", "FILE");
    const QCommandLineOption saveParams("save-params", "Write the parameter file of the result.", "FILE");
    const QCommandLineOption settings("settings", "Application-local data folder (not needed).", "DIR");
    const QCommandLineOption verbose("verbose", "Show the library's log lines.");
    parser.addOptions({field, theoretical, actual, handScale, first, saveParams, settings, verbose});
    parser.process(arguments);
    g_verbose = parser.isSet(verbose);
    // Unlike fail(), this also puts an object on stdout, so a script that parses the output gets
    // "ok": false for a refused input and not an empty stream.
    auto refuse = [](const QString &why) {
        QTextStream(stderr) << "visionbench: " << why << '\n';
        QTextStream(stdout) << "{\"ok\":false}\n";
        return 1;
    };
    if (!parser.isSet(field) || !parser.isSet(theoretical) || !parser.isSet(actual))
        return usage("galvofit needs --field, --theoretical and --actual");
    // Text that is no number converts to 0 without an error here; the test of k is what stands
    // between these two values and the fit.
    const double fieldMm = parser.value(field).toDouble();
    const double scale = parser.value(handScale).toDouble();
    const double k = CorrectionMath::galvoFactor(fieldMm, scale);
    if (k <= 0)
        return refuse("field size and hand scale must be finite and positive");
    // Both files are read before the test, so when both are bad both messages appear.
    const auto t = readPoints(parser.value(theoretical));
    const auto a = readPoints(parser.value(actual));
    if (!t || !a)
        return refuse("unreadable point file");
    // CorrectionMath works on cv::Point2f, so the doubles are narrowed to float. The order is
    // kept, because point i of one list belongs to point i of the other.
    std::vector<cv::Point2f> tp, ap;
    for (const QPointF &p : *t)
        tp.emplace_back(float(p.x()), float(p.y()));
    for (const QPointF &p : *a)
        ap.emplace_back(float(p.x()), float(p.y()));

    CorrectionParamState state;
    std::vector<double> bx, by;
    if (!parser.isSet(first)) {
        // Takes the points in millimetres together with k, whereas the model fit below has no
        // factor argument and needs points already multiplied by it.
        if (!CorrectionMath::CorrectionExecution(k, tp, ap, bx, by))
            return refuse("the first correction refused the points");
        std::vector<cv::Point2f> ts, as;
        // With k = 2 the point (10, -5) becomes (20, -10). The index runs over tp and is used for
        // ap too, so both lists must have the same length.
        for (size_t i = 0; i < tp.size(); ++i) {
            ts.emplace_back(float(tp[i].x * k), float(tp[i].y * k));
            as.emplace_back(float(ap[i].x * k), float(ap[i].y * k));
        }
        state.m_distortionParams = CorrectionMath::fitPositiveModel(ts, as, 2);
        // The first pass fills only the b_x1 and b_y1 set and first_actualPoints; the residual
        // branch stores its results in the second set.
        state.b_x1 = bx;
        state.b_y1 = by;
        state.first_actualPoints = ap;
    } else {
        QFile file(parser.value(first));
        if (!file.open(QIODevice::ReadOnly))
            return refuse("cannot read " + parser.value(first));
        // At most 1 MiB is read. A longer file is cut off, no longer parses and gives an empty
        // object, whose lists are empty and fail the count of nine below.
        const QJsonObject pair = QJsonDocument::fromJson(file.read(1 << 20)).object();
        std::vector<double> fx, fy;
        for (const QJsonValue &v : pair.value("b_x").toArray())
            fx.push_back(v.toDouble(NAN));
        for (const QJsonValue &v : pair.value("b_y").toArray())
            fy.push_back(v.toDouble(NAN));
        if (fx.size() != 9 || fy.size() != 9)
            return refuse("--first needs nine b_x and nine b_y values");
        CorrectionMath::ResidualResult result;
        if (!CorrectionMath::residualCorrection(k, tp, ap, fx, fy, result))
            return refuse("the residual pass refused the input");
        // The printed coefficients are those of the residual pass. The state keeps the given first
        // pair beside them, so a saved file carries both passes.
        bx = result.b_x;
        by = result.b_y;
        state.b_x1 = fx;
        state.b_y1 = fy;
        state.b_x2 = bx;
        state.b_y2 = by;
        state.second_actualPoints = ap;
    }
    // Runs before the result is printed, so a failed write yields only the "ok": false object.
    if (parser.isSet(saveParams) && !CorrectionParamFile::saveBxByToFile(parser.value(saveParams), state))
        return refuse("cannot write " + parser.value(saveParams));
    // Builds the text by hand to fix the number of digits: with 17 significant digits a double
    // reads back unchanged. The printed object can therefore serve as the --first file of a
    // residual pass, where its extra "ok" key is ignored.
    auto list = [](const std::vector<double> &values) {
        QStringList parts;
        for (double v : values)
            parts << QString::number(v, 'g', 17);
        return "[" + parts.join(",") + "]";
    };
    QTextStream(stdout) << "{\"ok\":true,\"b_x\":" << list(bx) << ",\"b_y\":" << list(by) << "}\n";
    return 0;
}

// Prepares the Qt environment, takes the command word off the arguments and hands the rest to one
// function, whose return value becomes the exit code.
int main(int argc, char *argv[])
{
    // Installed before the application object exists, so that messages from its start-up are
    // filtered as well.
    qInstallMessageHandler(quietHandler);
    // The region view of the template options is a widget: an offscreen application serves it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen in this constructor, so the variable must be set by now; a
    // value from the caller's environment is kept.
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("visionbench");
    QStringList arguments = app.arguments();
    // Removes the command word but leaves the program name in front, because QCommandLineParser
    // skips the first entry: "visionbench nine a.png" becomes "visionbench a.png". Without a
    // command the word is empty, no test below matches and the usage text is shown with exit 2.
    const QString command = arguments.size() > 1 ? arguments.takeAt(1) : QString();
    if (command == "match")
        return runMatch(arguments);
    // These share one function, which needs the word again to pick its branch; its last branch
    // takes whatever is not named before it, here "state".
    if (QStringList {"nine", "plate", "grid", "detect", "state"}.contains(command))
        return runCorrection(command, arguments);
    if (command == "correct")
        return runCorrect(arguments);
    if (command == "galvofit")
        return runGalvoFit(arguments);
    if (command == "workarea")
        return runWorkArea(arguments);
    if (command == "camcal")
        return runCameraCalibration(arguments);
    return usage("usage: visionbench match --template T --frame F [--method ncc|edge] [--count N] [--score S] "
                "[--iou R] [--defect R] [--repeat N] [--settings DIR]\n"
                 "       visionbench nine|plate|grid|detect|state ... (see --help of each)\n"
                 "       visionbench correct IMG --out OUT --settings DIR [--full]\n"
                 "       visionbench workarea IMAGE [--field MM] --settings DIR\n"
                 "       visionbench camcal IMAGE... --out FILE --settings DIR\n"
                 "       visionbench galvofit --field MM --theoretical FILE --actual FILE [--hand-scale S] "
                 "[--first FILE] [--save-params FILE]");
}
