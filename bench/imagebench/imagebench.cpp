// Command-line harness for the image toolbox.
//   imagebench dither <floyd|atkinson|stucki|jarvis> <threshold> <input> <output>
//       reads any image Qt reads, converts it to 8-bit grey, dithers it with that routine at that
//       threshold and writes the result (PGM when the output ends in .pgm).
//   imagebench compare [runs]
//       times the four routines as whole commands against ImageMagick on one 4000 x 3000 grey PGM,
//       then the filters on 24 megapixels next to OpenCV, colour regions of 2 megapixels and the
//       dot data of a 10000 x 10000 job image at 500 dpi. Best and median of the runs.
// Errors go to standard error with a non-zero exit status.
#include "image/ExtractOutlineFromColor.h"
#include "image/ImageDecodeLimit.h"
#include "image/QImageAPI.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace {

const char *const kImageMagick = "/usr/bin/convert-im6.q16";

int fail(const QString &message)
{
    std::fprintf(stderr, "imagebench: %s\n", qPrintable(message));
    return 2;
}

using Routine = void (*)(QImage &, int);

Routine routineNamed(const QString &name)
{
    if (name == QLatin1String("floyd"))
        return floydSteinbergDithering;
    if (name == QLatin1String("atkinson"))
        return QImageAPI::atkinsonDithering;
    if (name == QLatin1String("stucki"))
        return stuckiDithering;
    if (name == QLatin1String("jarvis"))
        return QImageAPI::jarvisDithering;
    return nullptr;
}

int dither(const QStringList &args)
{
    if (args.size() != 4)
        return fail(QStringLiteral("usage: imagebench dither <floyd|atkinson|stucki|jarvis> <threshold> <input> <output>"));
    const Routine routine = routineNamed(args[0]);
    if (!routine)
        return fail(QStringLiteral("unknown routine \"%1\" (floyd, atkinson, stucki, jarvis)").arg(args[0]));
    bool ok = false;
    const int threshold = args[1].toInt(&ok);
    if (!ok)
        return fail(QStringLiteral("threshold \"%1\" is not a whole number").arg(args[1]));
    QImageReader reader(args[2]);
    reader.setAllocationLimit(int(qMin<qint64>(ImageDecodeLimit::bytes() >> 20, INT_MAX)));
    QImage image = reader.read();
    if (image.isNull())
        return fail(QStringLiteral("cannot read %1: %2").arg(args[2], reader.errorString()));
    image = image.convertToFormat(QImage::Format_Grayscale8);
    routine(image, threshold);
    const bool pgm = args[3].endsWith(QLatin1String(".pgm"), Qt::CaseInsensitive);
    if (!image.save(args[3], pgm ? "PGM" : nullptr))
        return fail(QStringLiteral("cannot write %1").arg(args[3]));
    return 0;
}

struct Timing
{
    double best = 0;
    double median = 0;
};

// Warm-up once, then best and median of the runs, in milliseconds.
Timing measure(int runs, const std::function<bool()> &work)
{
    if (!work())
        return {-1, -1};
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        if (!work())
            return {-1, -1};
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms.front(), ms[ms.size() / 2]};
}

// Ours and its reference in turns, one run of each a round, so that a change of load during the run
// reaches both alike. A reference that fails (or is missing) is reported as {-1, -1}.
std::pair<Timing, Timing> measurePair(int runs, const std::function<bool()> &ours, const std::function<bool()> &ref)
{
    const bool haveRef = ref && ref();
    if (!ours())
        return {{-1, -1}, {-1, -1}};
    std::vector<double> a, b;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        if (!ours())
            return {{-1, -1}, {-1, -1}};
        a.push_back(t.nsecsElapsed() / 1e6);
        if (haveRef) {
            t.restart();
            if (ref())
                b.push_back(t.nsecsElapsed() / 1e6);
        }
    }
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    const Timing r = b.empty() ? Timing{-1, -1} : Timing{b.front(), b[b.size() / 2]};
    return {{a.front(), a[a.size() / 2]}, r};
}

bool run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(600000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

void row(const char *name, const Timing &ours, const char *refName, const Timing &ref)
{
    if (ref.best > 0)
        std::printf("%-28s %10.1f %10.1f   %-24s %10.1f %10.1f %8.2f\n", name, ours.best, ours.median, refName,
                    ref.best, ref.median, ref.best / ours.best);
    else
        std::printf("%-28s %10.1f %10.1f   %-24s %10s %10s %8s\n", name, ours.best, ours.median, refName, "-", "-", "-");
    std::fflush(stdout);
}

void header(const char *title)
{
    std::printf("\n%s\n%-28s %10s %10s   %-24s %10s %10s %8s\n", title, "case", "best ms", "median", "reference",
                "best ms", "median", "ref/ours");
}

QImage greyPicture(int w, int h)
{
    QImage image(w, h, QImage::Format_Grayscale8);
    QRandomGenerator rng(4242);
    for (int y = 0; y < h; ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < w; ++x)
            line[x] = uchar(qBound(0, (x * 255) / w / 2 + (y * 255) / h / 2 + int(rng.bounded(41)) - 20, 255));
    }
    return image;
}

QImage colourPicture(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    QRandomGenerator rng(77);
    const QColor colours[] = {QColor(200, 30, 30), QColor(30, 150, 40), QColor(30, 40, 200), QColor(230, 200, 20)};
    for (int i = 0; i < 60; ++i) {
        p.setBrush(colours[i % 4]);
        const int s = 30 + int(rng.bounded(120));
        p.drawEllipse(QRect(int(rng.bounded(w - s)), int(rng.bounded(h - s)), s, s));
    }
    return image;
}

cv::Mat bgrOf(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    cv::Mat view(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar *>(rgb.constBits()), size_t(rgb.bytesPerLine()));
    cv::Mat bgr;
    cv::cvtColor(view, bgr, cv::COLOR_RGB2BGR);
    return bgr;
}

int compare(const QStringList &args)
{
    const int runs = args.isEmpty() ? 3 : qMax(1, args[0].toInt());
    QTemporaryDir dir;
    if (!dir.isValid())
        return fail(QStringLiteral("no temporary folder"));
    const QString self = QCoreApplication::applicationFilePath();
    const QString in = dir.filePath(QStringLiteral("in.pgm"));
    if (!greyPicture(4000, 3000).save(in, "PGM"))
        return fail(QStringLiteral("cannot write %1").arg(in));

    header("error diffusion, 4000 x 3000 grey PGM, whole commands");
    std::function<bool()> magick;
    if (QFileInfo::exists(QLatin1String(kImageMagick)))
        magick = [&] {
            return run(QLatin1String(kImageMagick),
                       {in, QStringLiteral("-dither"), QStringLiteral("FloydSteinberg"), QStringLiteral("-remap"),
                        QStringLiteral("pattern:gray50"), dir.filePath(QStringLiteral("im.pbm"))});
        };
    else
        std::printf("(%s missing: install imagemagick)\n", kImageMagick);
    for (const char *name : {"floyd", "atkinson", "stucki", "jarvis"}) {
        const auto [ours, ref] = measurePair(runs, [&] {
            return run(self, {QStringLiteral("dither"), QLatin1String(name), QStringLiteral("128"), in,
                              dir.filePath(QStringLiteral("out.pgm"))});
        }, magick);
        row(qPrintable(QStringLiteral("imagebench dither %1").arg(QLatin1String(name))), ours,
            "convert -dither FloydSteinberg", ref);
    }

    header("filters, 6000 x 4000 colour");
    const QImage big = colourPicture(6000, 4000).convertToFormat(QImage::Format_RGB888);
    const cv::Mat bgr = bgrOf(big);
    // Each reference writes a fresh matrix of the same shape as ours (GreyScale returns three equal
    // channels), as each operation of the toolbox returns a new picture: first-touch page faults of
    // the result are part of both figures.
    const auto pairRow = [&](const char *name, const std::function<bool()> &ours, const char *refName,
                             const std::function<bool()> &ref) {
        const auto [a, b] = measurePair(runs, ours, ref);
        row(name, a, refName, b);
    };
    pairRow("GreyScale", [&] { return !QImageAPI::GreyScale(big).isNull(); }, "cvtColor to grey and back", [&] {
        cv::Mat grey, out;
        cv::cvtColor(bgr, grey, cv::COLOR_BGR2GRAY);
        cv::cvtColor(grey, out, cv::COLOR_GRAY2BGR);
        return true;
    });
    pairRow("LaplaceSharpen", [&] { return !QImageAPI::LaplaceSharpen(big).isNull(); }, "Laplacian 8U",
            [&] { cv::Mat out; cv::Laplacian(bgr, out, CV_8U); return true; });
    pairRow("SobelEdge", [&] { return !QImageAPI::SobelEdge(big).isNull(); }, "Sobel dx+dy 8U",
            [&] { cv::Mat out; cv::Sobel(bgr, out, CV_8U, 1, 1); return true; });
    pairRow("edge-preserving smoother",
            [&] { return !QImageAPI::QImageD_RunBEEPSHorizontalVertical(big, 0.5, 20.0).isNull(); },
            "bilateralFilter d=5", [&] { cv::Mat out; cv::bilateralFilter(bgr, out, 5, 20.0, 5.0); return true; });

    header("callers' long work (off the GUI thread)");
    const QImage picture = colourPicture(1600, 1250);
    row("colour regions, 2 MP", measure(runs, [&] {
            ExtractOutlineFromColor().extractColorContours(picture);
            return true;
        }), "", Timing{-1, -1});
    QImage job(10000, 10000, QImage::Format_ARGB32);
    job.fill(QColor(120, 120, 120));
    {
        QPainter p(&job);
        p.drawImage(QRect(0, 0, 10000, 10000), picture);
    }
    row("createMosaicDPI 10000^2 500 dpi", measure(runs, [&] {
            DotData data;
            QImageAPI::createMosaicDPI(job, 500, 3, false, data, 128);
            return !data.first.isEmpty();
        }), "", Timing{-1, -1});
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // The timing lines of the toolbox are debug output; the harness prints only its results.
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const QString command = args.isEmpty() ? QString() : args.takeFirst();
    if (command == QLatin1String("dither"))
        return dither(args);
    if (command == QLatin1String("compare"))
        return compare(args);
    return fail(QStringLiteral("usage: imagebench dither <floyd|atkinson|stucki|jarvis> <threshold> <input> <output>\n"
                               "       imagebench compare [runs]"));
}
