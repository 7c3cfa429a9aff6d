// Vector import hot paths against references measured in the same run, best and median of N:
//   SVG: SVGModel (read, parse, sample at 31 points per segment) on a 5 MB file of about 100,000
//        segments, next to QSvgRenderer::load; then the whole read with the outline path.
//   AI:  VectorFileReader::read on a 20 MB PostScript-based Illustrator file, next to
//        "gs -sDEVICE=bbox" on the same file (a process, so its start-up counts too).
//   bench_vectorimport [runs, default 5]
#include "Gravcore.h"
#include "vector/AiPathLoader.h"
#include "vector/SvgParser.h"
#include "vector/SVGModel.h"
#include "vector/VectorFileReader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Builds an SVG and a PostScript-style Illustrator file in memory, writes both to a temporary
// directory, and times the program's readers on them next to outside readers. measure runs a piece
// of work once untimed and then N times, and row prints the ratio of the medians against a goal.
// The SVG work is then split into steps that are timed alone, some feeding the next. The last part
// imports each file through Gravcore while a 1 ms timer shows how long the event loop was held up.
// A missed goal is only printed and does not change the exit code.
QByteArray svgDocument(int paths)
{
    QByteArray out = "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2000\" height=\"2000\" "
                     "viewBox=\"0 0 2000 2000\">\n";
    for (int i = 0; i < paths; ++i) {
        // Places path i on a 100 by 100 grid in steps of 20 that starts over after 10,000 paths: i
        // = 12345 is column 45 and row 123 % 100 = 23, so x = 900 and y = 460.
        const double x = (i % 100) * 20.0, y = (i / 100) % 100 * 20.0;
        out += "<path fill=\"#102030\" stroke=\"none\" transform=\"translate(" + QByteArray::number(x) + ","
               + QByteArray::number(y) + ")\" d=\"M1.25,2.5 C3.75,0.125 8.5,0.25 10.125,2.75 "
               "S15.5,6.25 17.75,3.5 Q18.5,10.25 12.375,12.5 T5.5,16.25 A4.5,3.25 0 0 1 1.25,12.125 "
               "L0.5,8.25 Z\"/>\n";
    }
    return out + "</svg>\n";
}

QByteArray aiDocument(qint64 bytes)
{
    QByteArray out = "%!PS-Adobe-3.0\n%%Creator: bench\n%%BoundingBox: 0 0 2000 2000\n%%EndSetup\n";
    int i = 0;
    // Whole shapes are appended until the size is reached, so the result exceeds the requested
    // bytes by less than one shape, plus the trailer.
    while (out.size() < bytes) {
        const double x = (i % 100) * 20.0, y = (i / 100) % 100 * 20.0;
        const QByteArray sx = QByteArray::number(x), sy = QByteArray::number(y);
        // Full PostScript operator names only: Ghostscript stops at the first PDF-style shorthand
        // ("rg"), which would leave the reference timing its own start-up and an error.
        out += "0.2 0.4 0.6 setrgbcolor\n" + sx + " " + sy + " moveto\n" + QByteArray::number(x + 10) + " " + sy + " lineto\n"
               + QByteArray::number(x + 12.5) + " " + QByteArray::number(y + 2.5) + " " + QByteArray::number(x + 12.5) + " "
               + QByteArray::number(y + 7.5) + " " + QByteArray::number(x + 10) + " " + QByteArray::number(y + 10)
               + " curveto\n" + sx + " " + QByteArray::number(y + 10) + " lineto\nclosepath fill\n";
        ++i;
    }
    return out + "%%PageTrailer\nshowpage\n%%EOF\n";
}

struct Timing
{
    double best = 0;
    double median = 0;
};

// Returns milliseconds. runs must be at least 1, since first() needs a non-empty list. With an
// even count the median is the upper middle value: 4 runs give index 2.
Timing measure(int runs, const std::function<void()> &work)
{
    work(); // warm-up: files in the page cache, tables built
    QList<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        ms.append(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms.first(), ms.at(ms.size() / 2)};
}

// The ratio is our median over the reference's, so smaller is better: 120 ms against 100 ms gives
// 1.20 and meets a goal of 1.50.
void row(const char *name, const Timing &ours, const char *reference, const Timing &ref, double goal)
{
    const double ratio = ref.median > 0 ? ours.median / ref.median : 0;
    std::printf("%-28s %9.1f %9.1f | %-22s %9.1f %9.1f | %6.2f (goal <= %.2f) %s\n", name, ours.best, ours.median,
                reference, ref.best, ref.median, ratio, goal, ratio <= goal ? "met" : "MISSED");
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir dir;
    const QString svgFile = dir.filePath(QStringLiteral("big.svg"));
    const QString aiFile = dir.filePath(QStringLiteral("big.ai"));
    const QByteArray svg = svgDocument(20000);
    const QByteArray ai = aiDocument(20LL * 1024 * 1024);
    for (const auto &[path, data] : {std::pair{svgFile, svg}, std::pair{aiFile, ai}}) {
        QFile f(path);
        // A short write counts as a failure. The QFile is destroyed at the end of each pass, which
        // flushes and closes it before a reader opens the path.
        if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
            return 1;
    }
    std::printf("SVG %.1f MB, %d paths of 6 segments; AI %.1f MB; %d runs, ms\n", svg.size() / 1e6, 20000,
                ai.size() / 1e6, runs);
    std::printf("%-28s %9s %9s | %-22s %9s %9s | ratio\n", "case", "best", "median", "reference", "best", "median");

    qsizetype polygons = 0;
    const Timing svgOurs = measure(runs, [&] {
        // A new model in every run repeats the file read and the parse, not just the sampling.
        SVGModel model;
        model.loadFile4Rendering(svgFile);
        polygons = model.extractContours().size();
    });
    const Timing svgQt = measure(runs, [&] {
        QSvgRenderer r;
        r.load(svgFile);
    });
    row("SVG read and sample", svgOurs, "QSvgRenderer::load", svgQt, 1.5);
    const Timing svgPath = measure(runs, [&] { VectorFileReader::read(svgFile); });
    std::printf("%-28s %9.1f %9.1f   (read, sample and the outline path, as the import runs it)\n", "SVG to outline path",
                svgPath.best, svgPath.median);
    // Where the time goes, each step alone.
    const QString text = QString::fromUtf8(svg);
    QString flat;
    // Rewriting runs only for nested svg elements or CDATA; shown for what it would cost here.
    const Timing tFlatten = measure(runs, [&] { flat = SVGModel::flattenNestedSVGs(text); });
    const QByteArray flatUtf8 = flat.toUtf8();
    const Timing tParse = measure(runs, [&] {
        // data() on the shared array makes the deep copy here, so every run parses fresh bytes and
        // flatUtf8 stays intact even if the parser writes into them. The copy is part of the parse
        // time.
        QByteArray copy = flatUtf8;
        svgImageFree(svgParse(copy.data(), "px", 96.0f));
    });
    // Loaded once outside the clock, so the next step times extractContours alone. The contours of
    // its last run are the input of the painter path step.
    SVGModel model;
    model.loadText(svg);
    QList<QPolygonF> contours;
    const Timing tSample = measure(runs, [&] { contours = model.extractContours(); });
    const Timing tPath = measure(runs, [&] {
        QPainterPath path;
        for (const QPolygonF &poly : contours)
            path.addPolygon(poly);
        // The mapped path is thrown away, as only the time counts. The negative factor flips the y
        // axis: (10, 5) becomes (400, -200).
        QTransform::fromScale(40, -40).map(path);
    });
    std::printf("  steps: (flatten %.1f), parse %.1f, sample %.1f, painter path %.1f\n", tFlatten.median, tParse.median,
                tSample.median, tPath.median);

    qsizetype paths = 0;
    // Times AiPathLoader directly, with a new loader in each run; the outline count is kept for
    // the summary line.
    const Timing aiOurs = measure(runs, [&] { paths = AiPathLoader().load(aiFile).size(); });
    const QString gs = QStandardPaths::findExecutable(QStringLiteral("gs"));
    if (!gs.isEmpty()) {
        bool gsOk = true;
        // At most three timed runs of the external process, plus the warm-up that measure adds.
        const Timing aiGs = measure(std::min(runs, 3), [&] {
            QProcess p;
            p.start(gs, {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dNOPAUSE"),
                         QStringLiteral("-dBATCH"), QStringLiteral("-sDEVICE=bbox"), aiFile});
            p.waitForFinished(-1);
            // Once false it stays false, so a single failed run is enough to mark the whole
            // reference as unusable.
            gsOk = gsOk && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        });
        row("AI read", aiOurs, "gs -sDEVICE=bbox", aiGs, 1.0);
        if (!gsOk)
            std::printf("  (gs failed on the file: its time is no reference)\n");
    } else {
        std::printf("AI read %.1f ms (no Ghostscript to compare)\n", aiOurs.median);
    }
    std::printf("(%lld SVG contours, %lld AI outlines)\n", static_cast<long long>(polygons), static_cast<long long>(paths));

    // The GUI thread during importVectorFile: the longest stretch without its event loop.
    for (const QString &file : {svgFile, aiFile}) {
        Gravcore core;
        core.CreateGraphicsView();
        QElapsedTimer clock, total;
        qint64 last = 0, longest = 0;
        QTimer tick;
        tick.setInterval(1);
        // While the loop is free, ticks come about 1 ms apart. Ticks at 12 ms and 92 ms mean that
        // the thread was held for about 80 ms between them.
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            longest = std::max(longest, now - last);
            last = now;
        });
        QEventLoop loop;
        QObject::connect(&core, &Gravcore::importFinished, &loop, [&] {
            // Counts the stretch since the last tick, which no later tick would record because the
            // loop ends here.
            longest = std::max(longest, clock.elapsed() - last);
            loop.quit();
        });
        // The clock starts before the import and last is 0, so whatever importVectorFile does
        // before it returns falls into the first gap.
        clock.start();
        total.start();
        tick.start();
        if (!core.importVectorFile(file))
            return 1;
        loop.exec();
        std::printf("importVectorFile %s: %lld ms in all, GUI thread held at most %lld ms (goal ~50)\n",
                    qPrintable(QFileInfo(file).fileName()), static_cast<long long>(total.elapsed()),
                    static_cast<long long>(longest));
    }
    return 0;
}
