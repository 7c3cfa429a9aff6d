// visionbench: the vision library from the command line.
//   visionbench match --template T --frame F [--method ncc|edge] [--count N] [--score S] [--iou R]
//                     [--defect R] [--repeat N] [--settings DIR]
// trains the template, matches the frame and prints on its last line
//   {"ms": median match time, "hits": [{"x", "y", "angle", "score"}, ...]}
// with each hit's centre and counter-clockwise angle. The library's log lines are shown with --verbose.
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <algorithm>
#include <cstdio>

#include <opencv2/imgcodecs.hpp>

#include "EdgeTemplateMatcher.h"
#include "MatchConversion.h"
#include "PatternMatcher.h"

namespace {

bool g_verbose = false;

void quietHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg && !g_verbose)
        return;
    QTextStream(stderr) << message << '\n';
}

int fail(const QString &message)
{
    QTextStream(stderr) << "visionbench: " << message << '\n';
    return 1;
}

QImage greyImage(const cv::Mat &grey)
{
    return QImage(grey.data, grey.cols, grey.rows, static_cast<qsizetype>(grey.step), QImage::Format_Grayscale8)
        .copy();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

int runMatch(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Trains a template and finds it in a frame.");
    parser.addHelpOption();
    const QCommandLineOption templ("template", "Template picture.", "T");
    const QCommandLineOption frame("frame", "Frame picture.", "F");
    const QCommandLineOption method("method", "ncc or edge (default ncc).", "M", "ncc");
    const QCommandLineOption count("count", "Most hits (default 20).", "N", "20");
    const QCommandLineOption score("score", "Lowest score, a fraction (default 0.85).", "S", "0.85");
    const QCommandLineOption iou("iou", "Overlap share, a fraction (default 0.2).", "R", "0.2");
    const QCommandLineOption defect("defect", "Largest defect share, a fraction (default 0.05).", "R", "0.05");
    const QCommandLineOption repeat("repeat", "Match this many times; the median time is printed.", "N", "1");
    const QCommandLineOption settings("settings", "Application-local data folder (not needed to match).", "DIR");
    const QCommandLineOption verbose("verbose", "Show the library's log lines.");
    parser.addOptions({templ, frame, method, count, score, iou, defect, repeat, settings, verbose});
    parser.process(arguments);
    g_verbose = parser.isSet(verbose);

    bool ok[5] = {true, true, true, true, true};
    const int maxCount = parser.value(count).toInt(&ok[0]);
    const double minScore = parser.value(score).toDouble(&ok[1]);
    const double iouThreshold = parser.value(iou).toDouble(&ok[2]);
    const double defectRatio = parser.value(defect).toDouble(&ok[3]);
    const int repeats = parser.value(repeat).toInt(&ok[4]);
    if (std::find(std::begin(ok), std::end(ok), false) != std::end(ok) || repeats < 1)
        return fail("count, score, iou, defect and repeat take numbers (repeat at least 1)");
    if (!parser.isSet(templ) || !parser.isSet(frame))
        return fail("--template and --frame are required");
    const QString kind = parser.value(method);
    if (kind != "ncc" && kind != "edge")
        return fail("--method is ncc or edge");

    const cv::Mat templateGrey = cv::imread(parser.value(templ).toStdString(), cv::IMREAD_GRAYSCALE);
    if (templateGrey.empty())
        return fail("cannot read the template " + parser.value(templ));
    const cv::Mat frameGrey = cv::imread(parser.value(frame).toStdString(), cv::IMREAD_GRAYSCALE);
    if (frameGrey.empty())
        return fail("cannot read the frame " + parser.value(frame));

    std::vector<template_matching::MatchResult> hits;
    std::vector<double> times;
    if (kind == "ncc") {
        template_matching::MatcherParam param;
        param.maxCount = maxCount;
        param.minScore = minScore;
        param.iouThreshold = iouThreshold;
        param.toleranceAngle = 180.0;
        param.topLevelMinArea = 256.0;
        template_matching::PatternMatcher matcher(param);
        matcher.setMaxDefectRatio(defectRatio);
        const int trained = matcher.setTemplate(templateGrey);
        if (trained < 0)
            return fail(QString("the template was refused (%1)").arg(trained));
        for (int i = 0; i < repeats; ++i) {
            QElapsedTimer timer;
            timer.start();
            const int rc = matcher.match(frameGrey, hits);
            times.push_back(timer.nsecsElapsed() / 1e6);
            if (rc < 0)
                return fail(QString("the frame was refused (%1)").arg(rc));
        }
    } else {
        EdgeTemplateMatcher matcher;
        matcher.createTemplate(greyImage(templateGrey), 0.4f);
        const QImage frameImage = greyImage(frameGrey);
        for (int i = 0; i < repeats; ++i) {
            QElapsedTimer timer;
            timer.start();
            const QList<eMatchResult> found = matcher.match(frameImage, float(minScore), maxCount, float(iouThreshold),
                                                            float(defectRatio));
            times.push_back(timer.nsecsElapsed() / 1e6);
            hits = ConvertEdgeToStandard(found, templateGrey.cols, templateGrey.rows);
        }
    }

    QJsonArray list;
    for (const template_matching::MatchResult &hit : hits)
        list.append(QJsonObject {{"x", hit.center.x}, {"y", hit.center.y}, {"angle", hit.angle}, {"score", hit.score}});
    const QJsonObject result {{"ms", median(times)}, {"hits", list}};
    QTextStream(stdout) << QJsonDocument(result).toJson(QJsonDocument::Compact) << '\n';
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(quietHandler);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("visionbench");
    QStringList arguments = app.arguments();
    const QString command = arguments.size() > 1 ? arguments.takeAt(1) : QString();
    if (command == "match")
        return runMatch(arguments);
    return fail("usage: visionbench match --template T --frame F [--method ncc|edge] [--count N] [--score S] "
                "[--iou R] [--defect R] [--repeat N] [--settings DIR]");
}
