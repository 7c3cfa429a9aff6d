// Library thumbnails: builds every file's thumbnail as the image library does, next to ImageMagick
// for the raster pictures; makes a mixed fixture folder; measures the GUI thread while scrolling.
// Usage and output: README.md beside this file.
#include "ConfigSettings.h"
#include "ServiceManage.h"
#include "TopCommonWindows/ImageLibModel.h"
#include "TopCommonWindows/ImgRCLibrary.h"
#include "TopCommonWindows/LibraryThumbnails.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// Absolute path, so PATH is not consulted. Where nothing executable is found here, the comparison
// is left out and the run still succeeds.
const char *const kImageMagick = "/usr/bin/convert-im6.q16";

// Gives back 2 so that a caller can report and leave in one statement; main passes it on as the
// exit status.
int fail(const char *message)
{
    std::fprintf(stderr, "thumbbench: %s\n", message);
    return 2;
}

// Decides by the last suffix alone, in either case ("A.JPG" counts), which files enter both sides
// of the ImageMagick ratio.
bool isRaster(const QString &suffix)
{
    static const QStringList rasters{"jpg", "jpeg", "png", "bmp", "gif", "webp"};
    return rasters.contains(suffix.toLower());
}

// Times each file directly in the folder on its own and adds up the times, keeping a second sum
// for raster pictures. ImageMagick then converts those same pictures, so the two sums cover equal
// work lists.
int thumbnails(const QString &folder, const QString &outdir)
{
    if (!QDir(folder).exists())
        return fail("no such folder");
    if (!QDir().mkpath(outdir))
        return fail("cannot create the output folder");
    // The list is complete before the first thumbnail is written, so an output folder equal to the
    // input does not feed this run its own results.
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    QElapsedTimer clock;
    double total = 0;
    double rasterOurs = 0;
    QStringList rasters;
    for (const QFileInfo &file : files) {
        clock.start();
        const QImage thumb = LibraryThumbnails::createThumbnail(file.absoluteFilePath(), QSize(50, 50));
        // The suffix is appended, not replaced: a.jpg and a.png become a.jpg.png and a.png.png and
        // do not overwrite each other. Saving is inside the timed span because the ImageMagick run
        // writes a PNG too.
        thumb.save(QDir(outdir).filePath(file.fileName() + QStringLiteral(".png")), "PNG");
        const double ms = clock.nsecsElapsed() / 1e6;
        total += ms;
        if (isRaster(file.suffix())) {
            rasterOurs += ms;
            rasters << file.absoluteFilePath();
        }
        std::printf("%-40s %9.2f ms\n", qPrintable(file.fileName()), ms);
    }
    std::printf("total %d files %.1f ms\n", int(files.size()), total);
    // Besides a missing tool, this catches a folder without raster pictures, where rasterOurs
    // would be 0 in the division below.
    if (rasters.isEmpty() || !QFileInfo(QLatin1String(kImageMagick)).isExecutable())
        return 0;
    QTemporaryDir scratch;
    clock.start();
    for (const QString &file : rasters) {
        // One process per picture, so the reference time includes starting the program each time.
        // Each run overwrites the same out.png.
        QProcess convert;
        convert.start(QLatin1String(kImageMagick),
                      {file, QStringLiteral("-thumbnail"), QStringLiteral("50x50"), scratch.filePath("out.png")});
        convert.waitForFinished(60000);
    }
    const double reference = clock.nsecsElapsed() / 1e6;
    // With 100 ms for ours and 300 ms for ImageMagick the ratio is 3.00.
    std::printf("raster pictures %d: ours %.1f ms, ImageMagick %.1f ms, ratio %.2f (above 1: we are faster)\n",
                int(rasters.size()), rasterOurs, reference, reference / rasterOurs);
    return 0;
}

// Cycles through six kinds by index, so a count of 12 gives two files of each. A count of 0 or
// less writes none.
int make(const QString &folder, int count)
{
    if (!QDir().mkpath(folder))
        return fail("cannot create the folder");
    // The fixed seed repeats the same contents on every run. All files draw from this one
    // sequence, so changing the number of draws in one case alters every file after it.
    QRandomGenerator random(7);
    auto write = [&folder](const QString &name, const QByteArray &bytes) {
        QFile f(QDir(folder).filePath(name));
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    for (int i = 0; i < count; ++i) {
        // Padded to four digits (7 gives f0007), so sorting by name keeps the order of making up
        // to f9999.
        const QString base = QStringLiteral("f%1").arg(i, 4, 10, QLatin1Char('0'));
        switch (i % 6) {
        case 0:
        case 1: {
            QImage photo(1600, 1200, QImage::Format_RGB32);
            QPainter p(&photo);
            QLinearGradient g(0, 0, 1600, 1200);
            g.setColorAt(0, QColor::fromHsv(int(random.bounded(360)), 200, 230));
            g.setColorAt(1, QColor::fromHsv(int(random.bounded(360)), 200, 120));
            // Covers the whole picture, whose pixels a new QImage leaves uninitialised.
            p.fillRect(photo.rect(), g);
            for (int k = 0; k < 40; ++k) {
                p.setBrush(QColor::fromHsv(int(random.bounded(360)), 180, 200));
                p.drawEllipse(QPointF(random.bounded(1600), random.bounded(1200)), 80, 60);
            }
            // The painter is still in scope, so it is ended by hand before the image is saved.
            p.end();
            photo.save(QDir(folder).filePath(base + (i % 6 == 0 ? QStringLiteral(".jpg") : QStringLiteral(".png"))));
            break;
        }
        case 2: {
            QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 200 200\">";
            // Markers %1 and %2 appear twice and arg() fills both places, so each path ends at its
            // starting point. File 2 is filled, file 8 only stroked.
            for (int k = 0; k < 200; ++k)
                svg += QStringLiteral("<path d=\"M%1 %2 L%3 %4 Q%5 %6 %1 %2\" %7/>")
                           .arg(random.bounded(200)).arg(random.bounded(200)).arg(random.bounded(200))
                           .arg(random.bounded(200)).arg(random.bounded(200)).arg(random.bounded(200))
                           .arg(i % 12 == 2 ? QStringLiteral("fill=\"#d04020\"") : QStringLiteral("stroke=\"black\" fill=\"none\""))
                           .toUtf8();
            write(base + QStringLiteral(".svg"), svg + "</svg>");
            break;
        }
        case 3: {
            QByteArray dxf = "0\nSECTION\n2\nENTITIES\n";
            // Each round gives a line and a circle centred on the line's start. The added 1 keeps
            // the radius between 1 and 50, never 0.
            for (int k = 0; k < 500; ++k)
                dxf += QStringLiteral("0\nLINE\n10\n%1\n20\n%2\n11\n%3\n21\n%4\n0\nCIRCLE\n10\n%1\n20\n%2\n40\n%5\n")
                           .arg(random.bounded(1000)).arg(random.bounded(1000)).arg(random.bounded(1000))
                           .arg(random.bounded(1000)).arg(random.bounded(50) + 1).toUtf8();
            write(base + QStringLiteral(".dxf"), dxf + "0\nENDSEC\n0\nEOF\n");
            break;
        }
        case 4: {
            QByteArray nc = "G21\nG90\n";
            for (int k = 0; k < 3000; ++k)
                nc += QStringLiteral("G1 X%1 Y%2 F1000\n").arg(random.bounded(100.0), 0, 'f', 3)
                          .arg(random.bounded(100.0), 0, 'f', 3).toUtf8();
            write(base + QStringLiteral(".nc"), nc);
            break;
        }
        default: {
            QByteArray ai = "%!PS-Adobe-3.0\n%%Creator: thumbbench\n%AI5_BeginLayer\n";
            // arg() reads two-digit markers, so %10 is the tenth value and not %1 followed by a
            // zero.
            for (int k = 0; k < 1000; ++k)
                ai += QStringLiteral("%1 %2 m %3 %4 l %5 %6 %7 %8 %9 %10 c S\n")
                          .arg(random.bounded(500)).arg(random.bounded(500)).arg(random.bounded(500))
                          .arg(random.bounded(500)).arg(random.bounded(500)).arg(random.bounded(500))
                          .arg(random.bounded(500)).arg(random.bounded(500)).arg(random.bounded(500))
                          .arg(random.bounded(500)).toUtf8();
            write(base + QStringLiteral(".ai"), ai);
            break;
        }
        }
    }
    std::printf("wrote %d files to %s\n", count, qPrintable(folder));
    return 0;
}

// Two timers share the GUI thread: one moves the scroll bar, the other notes the time between its
// own ticks. Whatever blocks the thread delays the tick and shows up as a long gap. The result is
// only printed; a long gap does not change the exit status.
int scroll(const QString &folder)
{
    // The library panel itself (its delegate and styles), pointed at the folder as a user would.
    QTemporaryDir home;
    ConfigSettings settings(home.filePath(QStringLiteral("SystemSeting.ini")));
    settings.Set(QStringLiteral("System"), QStringLiteral("ImageLibraryPath"), QDir(folder).absolutePath());
    // The path is stored and the settings registered before the panel exists, and the name is
    // given up right after, so the panel has to fetch what it needs from this service while it is
    // constructed.
    ServiceManage::Register(&settings, QStringLiteral("ConfigSettings"));
    ImgRCLibrary library;
    ServiceManage::Delete(QStringLiteral("ConfigSettings"));
    ImageLibModel &model = *library.model();
    QListView &view = *library.listView();
    library.resize(334, 637);
    library.show();

    QElapsedTimer clock;
    clock.start();
    // Negative until the first tick, which has no earlier one to measure from.
    qint64 last = -1;
    qint64 longest = 0;
    std::vector<qint64> gaps;
    bool scrolling = false;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        // Only while scrolling: showing the window the first time is not part of the goal.
        const qint64 now = clock.elapsed();
        if (scrolling && last >= 0) {
            longest = std::max(longest, now - last);
            gaps.push_back(now - last);
        }
        // Kept up to date before scrolling as well, so the first recorded gap starts at the latest
        // tick. Ticks at 100, 105 and 172 ms give gaps of 5 and 67.
        last = now;
    });
    // An idle thread therefore already shows gaps of about 5 ms.
    tick.start(5);
    QScrollBar *bar = view.verticalScrollBar();
    int direction = 1;
    int passes = 0;
    QTimer step;
    QObject::connect(&step, &QTimer::timeout, [&] {
        scrolling = true;
        bar->setValue(bar->value() + direction * 40);
        // setValue() clamps to the bar's range, so both ends are met exactly: a maximum of 100
        // gives 40, 80, 100, then 60, 20, 0 and the end. If everything fits and the maximum is 0,
        // two steps finish the run.
        if (bar->value() >= bar->maximum() || (direction < 0 && bar->value() <= 0)) {
            direction = -direction;
            if (++passes == 2)
                QCoreApplication::quit();
        }
    });
    step.start(16);
    // Upper limit of two minutes; the figures gathered until then are still printed.
    QTimer::singleShot(120000, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    std::sort(gaps.begin(), gaps.end());
    // Needs the sorted gaps. For 200 gaps this is index 198; the index stays below the size, and
    // an empty list is handled apart.
    const qint64 p99 = gaps.empty() ? 0 : gaps[gaps.size() * 99 / 100];
    const long over = long(std::count_if(gaps.begin(), gaps.end(), [](qint64 g) { return g >= 50; }));
    std::printf("%d files, scrolled down and up in %.1f s: longest GUI gap %lld ms (99th percentile %lld ms, "
                "%ld of %zu gaps at 50 ms or more), thumbnails still pending %d\n",
                model.rowCount(), clock.elapsed() / 1000.0, longest, p99, over, gaps.size(), model.pendingThumbnails());
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    // Has to come before the QApplication, which picks its platform plugin when constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    // The option forms are tested before the plain one, since "--scroll folder" also has two
    // arguments and would pass for a folder and an output folder. A count that is not a number
    // becomes 0.
    if (args.size() >= 2 && args[0] == QLatin1String("--make"))
        return make(args[1], args.size() > 2 ? args[2].toInt() : 500);
    if (args.size() == 2 && args[0] == QLatin1String("--scroll"))
        return scroll(args[1]);
    if (args.size() == 2)
        return thumbnails(args[0], args[1]);
    return fail("usage: thumbbench <folder> <outdir> | --make <folder> [count] | --scroll <folder>");
}
