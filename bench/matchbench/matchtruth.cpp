// matchtruth: both matchers at the vision window's defaults (count 20, minimum score 0.85, overlap
// 0.2, defect share 0.05, any angle) on ground-truth scenes: templates from 24x16 to 400x300 pasted
// clean 2-36 times at any angle under lighting from 0.8 to 1.2 into cluttered noisy frames, beside a
// quarter-blotted, a heavily scratched and a text-less copy; some scenes print a group of copies
// fainter, bolder or softer than the template.
//   matchtruth [--runs N] [--turns K] [--case TEXT] [--matcher ncc|edge] [--reference PROGRAM]
//              [--seed-offset S] [--detail] [--save DIR] [--machine] [--log]
// Per case and matcher: clean copies found, worst centre and angle error of those found, damaged
// copies returned, other hits, median time of N runs; the two methods run in turns, K times over,
// and the edge row gives the median and range of the K ratios of its time to the correlation's.
// --reference runs another build of this program on each case just before this one and prints its
// time and this ÷ that. --machine prints one tab-separated line per case and matcher, for --reference.
// --seed-offset draws every scene from its seed plus S.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <cstdio>
#include <map>
#include <memory>

#include <opencv2/imgcodecs.hpp>

#include "BenchTiming.h"
#include "EdgeTemplateMatcher.h"
#include "MatchConversion.h"
#include "MatchTruthFixture.h"
#include "PatternMatcher.h"
#include "WindowMatcherParam.h"

namespace {

struct Case
{
    matchtruth::Kind kind;
    cv::Size templ;
    int clean;
    unsigned seed;
    matchtruth::Print print = matchtruth::Print::Even;
    int count = 20; // the window's default
};

QString caseName(const Case &c)
{
    QString name = QString("%1 %2x%3").arg(matchtruth::kindName(c.kind)).arg(c.templ.width).arg(c.templ.height);
    if (c.print != matchtruth::Print::Even)
        name += QString(", %1").arg(matchtruth::printName(c.print));
    if (c.count != 20)
        name += QString(", %1 of %2").arg(c.clean).arg(c.count);
    return name;
}

const std::vector<Case> &cases()
{
    using K = matchtruth::Kind;
    using P = matchtruth::Print;
    static const std::vector<Case> list = {
        {K::Label, {24, 16}, 20, 101},      {K::Label, {33, 17}, 20, 102},      {K::Label, {60, 40}, 16, 103},
        {K::Label, {160, 100}, 10, 104},    {K::Label, {300, 200}, 8, 105},     {K::Label, {400, 300}, 6, 106},
        {K::Machined, {64, 64}, 12, 107},   {K::Machined, {200, 150}, 8, 108}, {K::LowContrast, {120, 80}, 12, 109},
        {K::LowContrast, {240, 160}, 8, 110},
        // A group of copies printed otherwise than the one the template is cut from. Four columns
        // with the last one fainter hold fewer strong copies than the count asks for.
        {K::Label, {60, 40}, 20, 111, P::LighterColumn},
        {K::Label, {160, 100}, 16, 112, P::LighterColumn},
        {K::Label, {100, 60}, 36, 113, P::LighterColumn, 40},
        {K::Label, {100, 60}, 20, 113, P::LighterColumn},
        {K::Label, {120, 80}, 16, 114, P::FlatterColumn},
        {K::Machined, {200, 150}, 12, 115, P::FlatterColumn},
        {K::Label, {90, 60}, 12, 116, P::TwoInks},
        {K::Label, {300, 200}, 8, 117, P::TwoInks},
        {K::Label, {100, 70}, 12, 118, P::FewerEdges},
        {K::LowContrast, {160, 100}, 12, 119, P::FewerEdges},
        {K::Label, {100, 60}, 36, 126, P::BlurredColumn, 40}, {K::Label, {160, 100}, 16, 127, P::BlurredColumn},
        {K::Machined, {120, 120}, 16, 128, P::BlurredColumn}, {K::LowContrast, {160, 100}, 16, 129, P::BlurredColumn},
        {K::Label, {160, 100}, 12, 130, P::MediumScore},  {K::Label, {60, 40}, 16, 131, P::MediumScore},
        {K::Machined, {120, 120}, 12, 132, P::MediumScore}, {K::LowContrast, {160, 100}, 12, 133, P::MediumScore},
        {K::Label, {160, 100}, 2, 134, P::MediumScore},   {K::Label, {60, 40}, 2, 135, P::MediumScore},
        {K::Machined, {120, 120}, 2, 136, P::MediumScore}, {K::LowContrast, {160, 100}, 2, 137, P::MediumScore},
        {K::Label, {48, 32}, 2, 120, P::Alone},     {K::Machined, {40, 40}, 2, 121, P::Alone},
        {K::LowContrast, {40, 26}, 2, 122, P::Alone}, {K::Machined, {24, 24}, 2, 123, P::Alone},
        {K::Label, {30, 20}, 2, 124, P::Alone},
    };
    return list;
}

QImage greyImage(const cv::Mat &grey)
{
    return QImage(grey.data, grey.cols, grey.rows, static_cast<qsizetype>(grey.step), QImage::Format_Grayscale8).copy();
}

// One method set up as the window sets it up by default, trained on the scene's template; work runs
// one search into hits.
struct Prepared
{
    template_matching::PatternMatcher ncc {windowMatcherParam()};
    EdgeTemplateMatcher edge;
    QImage frame;
    std::vector<template_matching::MatchResult> hits;
    std::function<void()> work;
};

std::unique_ptr<Prepared> prepare(const QString &method, const matchtruth::Scene &scene, cv::Size templSize,
                                  int count)
{
    auto p = std::make_unique<Prepared>();
    Prepared *m = p.get();
    m->frame = greyImage(scene.frame);
    if (method == "ncc") {
        template_matching::MatcherParam param = windowMatcherParam();
        param.maxCount = count;
        m->ncc.setMatcherParam(param);
        m->ncc.setMaxDefectRatio(0.05);
        m->ncc.setTemplate(scene.trainingTemplate);
        m->work = [m, &scene] { m->ncc.match(scene.frame, m->hits); };
    } else {
        m->edge.createTemplate(greyImage(scene.trainingTemplate), 0.4f);
        m->work = [m, templSize, count] {
            m->hits = ConvertEdgeToStandard(m->edge.match(m->frame, 0.85f, count, 0.2f, 0.05f), templSize.width,
                                            templSize.height);
        };
    }
    return p;
}

struct Row
{
    double ms = 0;
    matchtruth::Tally tally;
};

// name -> method -> row, from another build's --machine lines.
std::map<QString, std::map<QString, Row>> referenceRows(const QString &program, const QString &name,
                                                         const QString &method, int runs)
{
    std::map<QString, std::map<QString, Row>> out;
    QProcess p;
    QStringList args {"--machine", "--exact", name, "--runs", QString::number(runs)};
    if (!method.isEmpty())
        args << "--matcher" << method;
    p.start(program, args);
    if (!p.waitForFinished(-1) || p.exitCode() != 0) {
        std::fprintf(stderr, "reference %s failed\n", qPrintable(program));
        return out;
    }
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.split('\t');
        if (f.size() != 10 || f[0] != "truth")
            continue;
        Row r;
        r.ms = f[3].toDouble();
        r.tally.cleanFound = f[4].toInt();
        r.tally.cleanExpected = f[5].toInt();
        r.tally.worstCentre = f[6].toDouble();
        r.tally.worstAngle = f[7].toDouble();
        r.tally.damagedReturned = f[8].toInt();
        r.tally.falseHits = f[9].toInt();
        out[f[1]][f[2]] = r;
    }
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // --log shows the matchers' own lines on standard error.
    qInstallMessageHandler(args.contains("--log") ? nullptr : quiet);
    int runs = 3, turns = 1;
    unsigned seedOffset = 0;
    bool machine = false, detail = false;
    QString only, exact, method, reference, saveDir;
    for (int i = 1; i < args.size(); ++i) {
        const bool more = i + 1 < args.size();
        if (args[i] == "--runs" && more)
            runs = std::max(1, args[++i].toInt());
        else if (args[i] == "--seed-offset" && more)
            seedOffset = args[++i].toUInt();
        else if (args[i] == "--turns" && more)
            turns = std::max(1, args[++i].toInt());
        else if (args[i] == "--case" && more)
            only = args[++i];
        else if (args[i] == "--exact" && more)
            exact = args[++i];
        else if (args[i] == "--matcher" && more)
            method = args[++i];
        else if (args[i] == "--reference" && more)
            reference = args[++i];
        else if (args[i] == "--save" && more)
            saveDir = args[++i];
        else if (args[i] == "--machine")
            machine = true;
        else if (args[i] == "--detail")
            detail = true;
    }
    if (!machine) {
        std::printf("matchtruth: window defaults (count 20, score 0.85, defect share 0.05), median of %d runs, "
                    "%d alternation(s)\n", runs, turns);
        std::printf("%-40s %-5s %7s %6s %6s %6s %6s %9s  %s\n", "case", "", "clean", "px", "deg", "damgd", "other",
                    "ms", "edge ÷ ncc (range)");
    }
    int allFound = 0, allExpected = 0, allDamaged = 0;
    std::vector<double> worstRatios;
    for (const Case &c : cases()) {
        const QString name = caseName(c);
        if ((!only.isEmpty() && !name.contains(only)) || (!exact.isEmpty() && name != exact))
            continue;
        const matchtruth::Scene scene =
            matchtruth::makeScene(c.kind, c.templ, c.clean, c.seed + seedOffset, 4.0, c.print);
        if (!saveDir.isEmpty()) {
            QDir().mkpath(saveDir);
            const QString base = saveDir + "/" + QString(name).replace(' ', '_').replace(',', "");
            cv::imwrite((base + "_frame.png").toStdString(), scene.frame);
            cv::imwrite((base + "_template.png").toStdString(), scene.trainingTemplate);
        }
        const auto ref = reference.isEmpty() ? decltype(referenceRows({}, {}, {}, 0))()
                                             : referenceRows(reference, name, method, runs);
        QStringList methods;
        std::vector<std::unique_ptr<Prepared>> prepared;
        for (const char *mName : {"ncc", "edge"}) {
            const QString m = QString::fromLatin1(mName);
            if (!method.isEmpty() && method != m)
                continue;
            methods << m;
            prepared.push_back(prepare(m, scene, c.templ, c.count));
        }
        // Both methods in turns, in each of several alternations: the edge search's time over the
        // correlation's per alternation.
        std::vector<std::vector<double>> ms(prepared.size());
        std::vector<double> ratios;
        for (int turn = 0; turn < turns; ++turn) {
            std::vector<std::function<void()>> work;
            for (const auto &p : prepared)
                work.push_back(p->work);
            const std::vector<Timing> t = measureInTurns(runs, work);
            for (size_t i = 0; i < t.size(); ++i)
                ms[i].push_back(t[i].median);
            if (t.size() == 2)
                ratios.push_back(t[1].median / t[0].median);
        }
        const auto median = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            return v.empty() ? 0.0 : v[v.size() / 2];
        };
        for (size_t i = 0; i < prepared.size(); ++i) {
            const QString &m = methods[int(i)];
            Row row;
            row.ms = median(ms[i]);
            row.tally = matchtruth::tally(scene, c.templ, prepared[i]->hits);
            const matchtruth::Tally &t = row.tally;
            allFound += t.cleanFound;
            allExpected += t.cleanExpected;
            allDamaged += t.damagedReturned;
            if (machine) {
                std::printf("truth\t%s\t%s\t%.3f\t%d\t%d\t%.4f\t%.4f\t%d\t%d\n", qPrintable(name), qPrintable(m), row.ms,
                            t.cleanFound, t.cleanExpected, t.worstCentre, t.worstAngle, t.damagedReturned, t.falseHits);
                continue;
            }
            QString refText;
            if (m == "edge" && !ratios.empty()) {
                std::vector<double> sorted = ratios;
                std::sort(sorted.begin(), sorted.end());
                refText = QString("%1 (%2-%3)")
                              .arg(median(ratios), 5, 'f', 2)
                              .arg(sorted.front(), 0, 'f', 2)
                              .arg(sorted.back(), 0, 'f', 2);
                worstRatios.push_back(median(ratios));
            }
            const auto r = ref.find(name);
            if (r != ref.end() && r->second.count(m)) {
                const Row &b = r->second.at(m);
                refText += QString("   ref %1 ms, %2   (before: clean %3/%4, damaged %5)")
                               .arg(b.ms, 0, 'f', 1)
                               .arg(row.ms / b.ms, 0, 'f', 2)
                               .arg(b.tally.cleanFound)
                               .arg(b.tally.cleanExpected)
                               .arg(b.tally.damagedReturned);
            }
            std::printf("%-40s %-5s %3d/%-3d %6.2f %6.2f %3d/3  %6d %9.1f  %s\n", qPrintable(name), qPrintable(m),
                        t.cleanFound, t.cleanExpected, t.worstCentre, t.worstAngle, t.damagedReturned, t.falseHits,
                        row.ms, qPrintable(refText));
            if (detail) {
                std::printf("    scores:");
                for (size_t k = 0; k < t.scores.size(); ++k)
                    std::printf(" %.3f", t.scores[k]);
                std::printf("\n    centre errors:");
                for (size_t k = 0; k < t.centreErrors.size(); ++k)
                    std::printf(" %.2f", t.centreErrors[k]);
                std::printf("\n");
                for (const matchtruth::Copy &copy : scene.copies)
                    if (!copy.clean && std::find(t.returned.begin(), t.returned.end(), &copy - scene.copies.data()) != t.returned.end())
                        std::printf("    returned %s copy at %.1f deg\n", matchtruth::damageName(copy.damage), copy.pose.angle);
                for (int missed : t.missed) {
                    const matchscene::Placement &p = scene.copies[size_t(missed)].pose;
                    std::printf("    missed copy %d at (%.1f, %.1f) %.1f deg, gain %.2f\n", missed, p.center.x,
                                p.center.y, p.angle, p.gain);
                }
            }
        }
    }
    if (!machine && !worstRatios.empty())
        std::printf("edge ÷ correlation: highest case median %.2f\n",
                    *std::max_element(worstRatios.begin(), worstRatios.end()));
    if (!machine)
        std::printf("all: clean %d/%d, damaged returned %d\n", allFound, allExpected, allDamaged);
    return 0;
}
