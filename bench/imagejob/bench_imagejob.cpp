// Bitmap mark jobs: words per second, generation time against the job's estimated marking time,
// and the process's peak memory. Each case runs in a process of its own so that its peak is its
// own. Plain program; prints one line per case. "bench_imagejob CASE" runs one case.
#include "generation/DataGeneration.h"
#include "services/CommonApi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>

#include <cstdio>

namespace {

// One square picture job. Size and resolution together fix the pixel count: 100 mm at 300 dpi
// gives int(100 / 25.4 * 300) = 1181 pixels a side.
struct Case
{
    // Doubles as the command-line key: main hands it to the child process, which looks it up by
    // exact comparison, so names must stay unique.
    const char *name;
    double sizeMm;
    double dpi;
    // Goes unchanged into imgParam.imgMode; the table pairs 0 with grey and relief, 1 with dots
    // and 2 with black-white.
    int mode;
    bool layers;
};

const Case kCases[] = {
    {"grey 100mm 300dpi", 100, 300, 0, false},
    {"black-white 100mm 300dpi", 100, 300, 2, false},
    {"atkinson dots 100mm 300dpi", 100, 300, 1, false},
    {"relief 64 layers 100mm 300dpi", 100, 300, 0, true},
    {"grey 200mm 500dpi", 200, 500, 0, false},
    {"black-white 200mm 500dpi", 200, 500, 2, false},
};

// Fills process-wide settings through references to globals, so it has to run before the generator
// does; runCase calls it first.
void setDevice(int fieldMm)
{
    CommonApi::max_area_size = fieldMm;
    // The scene has 50 units per mm, so a 110 mm field is 5500 wide. The maximum width stays at
    // 50000 whatever the field, and runCase puts the picture at its middle, 25000.
    CommonApi::scene_area_width = fieldMm * 50;
    CommonApi::max_scene_area_width = 50000;
    auto &p = CommonApi::GlobaDevParam;
    p.clear();
    p["$130"] = fieldMm;
    for (const char *k : {"$CF07", "$CF08", "$CF09", "$CF10"})
        p[QLatin1String(k)] = 1.0;
    p["$L101"] = 5000;
    p["$L105"] = 100;
    p["$L108"] = 100;
    p["$L110"] = 100;
}

// A photo-like picture: smooth shading with edges and grain.
QImage photo(int side)
{
    QImage img(side, side, QImage::Format_RGB32);
    // The fixed seed gives the same grain on every run, so figures of different runs are for the
    // same picture.
    QRandomGenerator rng(7);
    for (int y = 0; y < side; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < side; ++x) {
            // The sum of both gradients can pass 255 and wraps there, which makes a hard edge: 254
            // + 127 = 381 becomes 125.
            int g = (x * 255 / side + y * 128 / side) % 256;
            if (((x / 97) + (y / 131)) % 3 == 0)
                g = 255 - g;
            // The grain lies between -12 and +11; the clamp keeps it from leaving the grey range.
            g = qBound(0, g + int(rng.bounded(24)) - 12, 255);
            line[x] = qRgb(g, g, g);
        }
    }
    return img;
}

// Takes the number out of the kernel's VmHWM line, or returns -1 if there is none. The mark does
// not fall when memory is released.
qint64 peakKiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

int runCase(const Case &c)
{
    const int fieldMm = int(c.sizeMm) + 10;
    setDevice(fieldMm);
    const int pixels = int(c.sizeMm / 25.4 * c.dpi);
    const double side = c.sizeMm * 50; // scene units
    ShapeSnapshot s;
    s.isShape = true;
    s.kind = 12;
    s.pos = QPointF(25000, 25000);
    s.width = s.height = side;
    s.image = photo(pixels);
    // Stretches the whole pixels over the exact side, making up for the truncated count: 5000 /
    // 1181 is about 4.23 units per pixel.
    s.imageFrame = QTransform::fromScale(side / pixels, side / pixels);
    s.frame = QPolygonF(QRectF(-side / 2, -side / 2, side, side));
    s.param.dpi = c.dpi;
    s.param.powerMin = 10;
    s.param.powerMax = 90;
    s.fill.angle = 90;
    s.fill.index = 1;
    s.fills = {s.fill, s.fill, s.fill};
    s.imgParam.imgMode = c.mode;
    s.imgParam.bLamination = c.layers;
    s.imgParam.laminationSize = 64;
    s.imgParam.stepDeep = 10;
    // Read once the picture exists and before the generator does, so the printed line can tell the
    // picture's share of the peak.
    const qint64 before = peakKiB();

    DataGeneration gen;
    gen.setMaxAreaMetric(fieldMm);
    QJsonArray segments;
    QElapsedTimer timer;
    timer.start();
    const QList<quint64> words = gen.genLaserDate(QList<ShapeSnapshot>{s}, segments, 1);
    const double seconds = timer.nsecsElapsed() / 1e9;
    const double marking = gen.getNeedtime();
    std::printf("%-32s %5d px %10lld words %8.3f s %7.2f Mwords/s  marking %9.1f s  gen/marking %.3f %%  "
                "peak %6lld MiB (picture set up at %lld MiB)%s\n",
                c.name, pixels, qlonglong(words.size()), seconds, words.size() / seconds / 1e6, marking,
                marking > 0 ? 100.0 * seconds / marking : 0.0, peakKiB() / 1024, before / 1024,
                gen.error().isEmpty() ? "" : qPrintable(QStringLiteral("  refused: ") + gen.error()));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc > 1) {
        for (const Case &c : kCases) {
            if (QString::fromUtf8(argv[1]) == QLatin1String(c.name))
                return runCase(c);
        }
        std::fprintf(stderr, "unknown case %s\n", argv[1]);
        return 1;
    }
    for (const Case &c : kCases) {
        // The children run one after another, so they do not compete for the processor. The wait
        // has no limit, because the default of 30 seconds could cut off a long case.
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(c.name)});
        p.waitForFinished(-1);
    }
    return 0;
}
