// DXF import: read + convert + weld through dx_iface against a bare dxflib parse of the same file
// with an empty DL_CreationAdapter, in the same run (goal: at most 3 times the bare parse), and
// the shape build (outline and handles) on top. Run: bench_dxfimport [runs] [share]; share (0..1,
// default 1) shrinks both drawings for a quick run.
// The weld's growth with the drawing size: bench_dxfimport scaling [runs] [pieces...]
// Given files through the facade, with time and peak memory: bench_dxfimport file <drawing.dxf>...
// An MTEXT of ideographs (980 KB unless given) the same way: bench_dxfimport mtext [kilobytes]
#include "Gravcore.h"
#include "dxf/GraphicsDXFShape.h"
#include "dxf/dx_iface.h"

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>

namespace {

QByteArray num(double v)
{
    return QByteArray::number(v, 'f', 4);
}

void line(QByteArray &out, double x1, double y1, double x2, double y2)
{
    out += "0\nLINE\n8\n0\n10\n" + num(x1) + "\n20\n" + num(y1) + "\n11\n" + num(x2) + "\n21\n" + num(y2) + "\n";
}

void arc(QByteArray &out, double cx, double cy, double r, double a1, double a2)
{
    out += "0\nARC\n8\n0\n10\n" + num(cx) + "\n20\n" + num(cy) + "\n40\n" + num(r) + "\n50\n" + num(a1) + "\n51\n"
           + num(a2) + "\n";
}

QByteArray document(const QByteArray &entities)
{
    return "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
}

// An exploded drawing: 40,000 cells, each a slot of four loose lines and a small arc, pieces in
// shuffled order and direction: 200,000 pieces to weld.
QByteArray exploded(int cells = 40000)
{
    QRandomGenerator rng(7);
    QList<QByteArray> pieces;
    pieces.reserve(cells * 5);
    for (int i = 0; i < cells; ++i) {
        const double x = (i % 200) * 2.0, y = (i / 200) * 2.0;
        QByteArray p;
        const bool flip = rng.bounded(2);
        // Open slot: bottom, right, top, left side up to the arc, then the arc closing the corner.
        line(p, x, y, x + 1, y);
        pieces << p;
        p.clear();
        flip ? line(p, x + 1, y + 1, x + 1, y) : line(p, x + 1, y, x + 1, y + 1);
        pieces << p;
        p.clear();
        line(p, x + 1, y + 1, x + 0.1, y + 1);
        pieces << p;
        p.clear();
        line(p, x, y + 0.9, x, y);
        pieces << p;
        p.clear();
        arc(p, x + 0.1, y + 0.9, 0.1, 90, 180);
        pieces << p;
    }
    std::shuffle(pieces.begin(), pieces.end(), std::mt19937(11));
    QByteArray body;
    body.reserve(pieces.size() * 80);
    for (const QByteArray &p : std::as_const(pieces))
        body += p;
    return document(body);
}

// About 20 MB of mixed entities: polylines with bulges, loose lines that meet, circles, splines,
// under the point limit of one drawing.
QByteArray large(qsizetype bytes = 20 << 20)
{
    QRandomGenerator rng(3);
    QByteArray body;
    body.reserve(bytes + (1 << 20));
    int i = 0;
    while (body.size() < bytes) {
        const double x = (i % 300) * 3.0, y = (i / 300) * 3.0;
        // Mostly polylines and loose lines; a circle and a spline in every 16 entities.
        switch (i % 16 == 0 ? 2 : i % 16 == 1 ? 3 : i % 2) {
        case 0:
            body += "0\nLWPOLYLINE\n8\n0\n90\n6\n70\n1\n";
            for (int k = 0; k < 6; ++k) {
                body += "10\n" + num(x + std::cos(k) * 1.2) + "\n20\n" + num(y + std::sin(k) * 1.2) + "\n";
                if (k % 2)
                    body += "42\n0.3\n";
            }
            break;
        case 1:
            line(body, x, y, x + 2, y + rng.bounded(0.01));
            line(body, x + 2, y, x + 2, y + 2);
            break;
        case 2:
            body += "0\nCIRCLE\n8\n0\n10\n" + num(x) + "\n20\n" + num(y) + "\n40\n1\n";
            break;
        default:
            body += "0\nSPLINE\n8\n0\n70\n8\n71\n3\n72\n8\n73\n4\n40\n0\n40\n0\n40\n0\n40\n0\n40\n1\n40\n1\n40\n1\n40\n1\n";
            for (int k = 0; k < 4; ++k)
                body += "10\n" + num(x + k * 0.6) + "\n20\n" + num(y + (k % 2) * 0.8) + "\n";
            break;
        }
        ++i;
    }
    return document(body);
}

// Blocks inserting blocks: a leaf of a circle and a bulged polyline, then `levels` blocks each
// inserting the one below as a turned 2 x 2 array, every other level mirrored and facing down:
// 4^levels placed leaves, the drawing a nested-insert import has to compose.
QByteArray nestedInserts(int levels)
{
    QByteArray blocks = "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nL0\n70\n0\n10\n0\n20\n0\n";
    blocks += "0\nCIRCLE\n8\n0\n10\n0.5\n20\n0.5\n40\n0.4\n";
    blocks += "0\nLWPOLYLINE\n8\n0\n90\n4\n70\n1\n10\n0\n20\n0\n42\n0.4\n10\n1\n20\n0\n10\n1\n20\n1\n10\n0\n20\n1\n";
    blocks += "0\nENDBLK\n";
    for (int level = 1; level <= levels; ++level) {
        const double spacing = 2 * std::pow(2.2, level - 1);
        blocks += "0\nBLOCK\n8\n0\n2\nL" + QByteArray::number(level) + "\n70\n0\n10\n0\n20\n0\n";
        blocks += "0\nINSERT\n8\n0\n2\nL" + QByteArray::number(level - 1) + "\n10\n0.25\n20\n0.5\n50\n3\n70\n2\n71\n2\n44\n"
                  + num(spacing) + "\n45\n" + num(spacing) + "\n";
        if (level % 2 == 0)
            blocks += "41\n-1\n210\n0\n220\n0\n230\n-1\n";
        blocks += "0\nENDBLK\n";
    }
    blocks += "0\nENDSEC\n";
    return blocks + document("0\nINSERT\n8\n0\n2\nL" + QByteArray::number(levels) + "\n10\n0\n20\n0\n");
}

// Loose pieces for the weld's scaling: count pieces, either slots of four lines and an arc on a
// grid that grows with the count, or short lines strewn over a fixed 200 x 200 mm field (the
// density grows with the count).
QByteArray scalingDrawing(int count, bool strewn)
{
    QRandomGenerator rng(19);
    QByteArray body;
    body.reserve(qsizetype(count) * 90);
    if (strewn) {
        for (int i = 0; i < count; ++i) {
            const double x = rng.bounded(200.0), y = rng.bounded(200.0);
            const double a = rng.bounded(2 * M_PI), len = 0.05 + rng.bounded(2.0);
            line(body, x, y, x + len * std::cos(a), y + len * std::sin(a));
        }
        return document(body);
    }
    const int cells = count / 5;
    const int side = std::max(1, int(std::ceil(std::sqrt(double(cells)))));
    for (int i = 0; i < cells; ++i) {
        const double x = (i % side) * 2.0, y = (i / side) * 2.0;
        line(body, x, y, x + 1, y);
        rng.bounded(2) ? line(body, x + 1, y + 1, x + 1, y) : line(body, x + 1, y, x + 1, y + 1);
        line(body, x + 1, y + 1, x + 0.1, y + 1);
        line(body, x, y + 0.9, x, y);
        arc(body, x + 0.1, y + 0.9, 0.1, 90, 180);
    }
    return document(body);
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

double timed(int runs, const std::function<void()> &f)
{
    f(); // warm-up: file cache and allocator
    QList<double> ms;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        f();
        ms << t.nsecsElapsed() / 1e6;
    }
    return median(ms);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The reference: dxflib's parse into an adapter that keeps nothing.
double bareParse(int runs, const std::string &path)
{
    return timed(runs, [&] {
        DL_CreationAdapter empty;
        DL_Dxf dxf;
        dxf.in(path, &empty);
    });
}

// One MTEXT of lines of 50 ideographs, about kilobytes long: laid out whole, it holds millions of
// points past the point limit.
QByteArray ideographMText(int kilobytes)
{
    QString text;
    for (int line = 0; text.size() * 3 < kilobytes * 1000; ++line) {
        if (line > 0)
            text += QStringLiteral("\\P");
        for (int k = 0; k < 50; ++k)
            text += QChar(0x4E00 + (line * 50 + k) % 20000);
    }
    return document("0\nMTEXT\n8\n0\n10\n0\n20\n0\n40\n2.5\n1\n" + text.toUtf8() + "\n");
}

// The most memory the process has held so far (VmHWM), in MB.
double peakResidentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &l : status.readAll().split('\n')) {
        if (l.startsWith("VmHWM:"))
            return l.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const bool scaling = argc > 1 && qstrcmp(argv[1], "scaling") == 0;
    const int runArg = scaling ? 2 : 1;
    const int runs = argc > runArg ? std::max(1, atoi(argv[runArg])) : 3;
    const double share = !scaling && argc > 2 ? std::clamp(atof(argv[2]), 0.001, 1.0) : 1.0;
    const int cells = std::max(1, int(40000 * share));
    const qsizetype bytes = std::max<qsizetype>(4096, qsizetype((20 << 20) * share));
    const int levels = share < 0.5 ? 3 : 7;
    QTemporaryDir dir;
    QTextStream out(stdout);
    QStringList files;
    if (argc > 1 && qstrcmp(argv[1], "mtext") == 0) {
        // The drawing written first, then imported as a given file.
        const int kilobytes = argc > 2 ? std::max(1, atoi(argv[2])) : 980;
        files << dir.filePath(QStringLiteral("ideographs.dxf"));
        if (!writeFile(files.first(), ideographMText(kilobytes)))
            return 1;
    }
    for (int i = 2; i < argc && qstrcmp(argv[1], "file") == 0; ++i)
        files << QString::fromLocal8Bit(argv[i]);
    if (!files.isEmpty()) {
        // Each file as the application imports it: its time and the process's peak memory after it.
        out << "file | facade import ms | ok | reason | peak resident MB\n";
        for (const QString &file : std::as_const(files)) {
            Gravcore core;
            core.CreateGraphicsView();
            QUndoStack stack;
            core.setUndoStack(&stack);
            QElapsedTimer whole;
            whole.start();
            QEventLoop loop;
            bool ok = false;
            QString reason;
            QObject::connect(&core, &Gravcore::importFinished, &loop, [&](bool done, const QString &why) {
                ok = done;
                reason = why;
                loop.quit();
            });
            if (core.addDxfToScene(file))
                loop.exec();
            else
                reason = core.lastImportError();
            out << QFileInfo(file).fileName() << " | " << QString::number(whole.nsecsElapsed() / 1e6, 'f', 0) << " | " << ok << " | "
                << reason << " | " << QString::number(peakResidentMegabytes(), 'f', 0) << "\n";
            out.flush();
        }
        return 0;
    }
    if (scaling) {
        // The weld alone on the parsed model space, and the whole read, per drawing size.
        // Piece counts after the run count replace the default sizes.
        QList<int> counts;
        for (int i = runArg + 1; i < argc; ++i)
            counts << std::max(1, atoi(argv[i]));
        if (counts.isEmpty())
            counts = {100000, 300000, 1000000};
        out << "drawing | pieces | bare dxflib ms | read+convert+weld ms | weld ms | weld us per piece\n";
        for (const bool strewn : {false, true}) {
            for (const int count : std::as_const(counts)) {
                const QString file = dir.filePath(QStringLiteral("scaling.dxf"));
                if (!writeFile(file, scalingDrawing(count, strewn)))
                    return 1;
                const std::string path = file.toStdString();
                const double bare = bareParse(runs, path);
                const double read = timed(runs, [&] {
                    dx_iface iface;
                    QPainterPath p;
                    iface.printText(path, nullptr, p, path);
                });
                dx_iface parsed;
                QPainterPath unused;
                parsed.printText(path, nullptr, unused, path);
                const double weld = timed(runs, [&] {
                    dx_iface iface;
                    iface.setPointLimit(std::numeric_limits<qint64>::max() / 2);
                    QPainterPath p;
                    iface.addWeldedContours(parsed.data().mBlock.entities, p);
                });
                out << (strewn ? "strewn lines, 200 mm field" : "slots, growing grid") << " | " << count << " | "
                    << QString::number(bare, 'f', 0) << " | " << QString::number(read, 'f', 0) << " | "
                    << QString::number(weld, 'f', 0) << " | " << QString::number(1000 * weld / count, 'f', 2) << "\n";
                out.flush();
            }
        }
        return 0;
    }
    out << "case | MB | bare dxflib ms | read+convert+weld ms | ratio | shape build ms | points | facade import ms"
           " | longest GUI stall ms | paint ms | pan strip paint ms\n";
    const QList<std::pair<QString, QByteArray>> cases = {
        {QStringLiteral("exploded %1k pieces").arg(cells * 5 / 1000.0), exploded(cells)},
        {QStringLiteral("%1 MB mixed").arg(bytes / double(1 << 20)), large(bytes)},
        {QStringLiteral("nested inserts %1 levels").arg(levels), nestedInserts(levels)}};
    for (const auto &[name, bytes] : cases) {
        const QString file = dir.filePath(QStringLiteral("bench.dxf"));
        if (!writeFile(file, bytes))
            return 1;
        const std::string path = file.toStdString();
        const double bare = bareParse(runs, path);
        qint64 points = 0;
        GraphicsDXFShape::Drawing drawing;
        const double ours = timed(runs, [&] {
            dx_iface iface;
            QPainterPath p;
            iface.printText(path, nullptr, p, path);
            points = p.elementCount();
        });
        drawing = GraphicsDXFShape::readDrawing(file);
        const double build = timed(runs, [&] {
            GraphicsDXFShape shape(QString(), false);
            shape.setDrawing(file, drawing);
        });
        // The import as the application runs it, with a timer on the GUI thread: the longest time
        // between two of its ticks is how long the GUI could not answer.
        double stall = 0;
        double import = 0;
        {
            Gravcore core;
            core.CreateGraphicsView();
            QUndoStack stack;
            core.setUndoStack(&stack);
            QElapsedTimer tick;
            QTimer timer;
            QObject::connect(&timer, &QTimer::timeout, [&] {
                stall = std::max(stall, tick.nsecsElapsed() / 1e6);
                tick.restart();
            });
            QElapsedTimer whole;
            whole.start();
            tick.start();
            timer.start(0);
            QEventLoop loop;
            QObject::connect(&core, &Gravcore::importFinished, &loop, &QEventLoop::quit);
            if (core.addDxfToScene(file))
                loop.exec();
            stall = std::max(stall, tick.nsecsElapsed() / 1e6);
            timer.stop();
            import = whole.nsecsElapsed() / 1e6;
        }
        // One paint of the whole drawing into a full-HD view, as a pan repaints it.
        double paint = 0;
        double strip = 0;
        {
            GraphicsDXFShape shape(QString(), false);
            shape.setDrawing(file, drawing);
            QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
            const QRectF r = shape.boundingRect();
            const double scale = std::min(1920 / r.width(), 1080 / r.height());
            paint = timed(runs, [&] {
                image.fill(Qt::white);
                QPainter p(&image);
                p.scale(scale, scale);
                p.translate(-r.topLeft());
                QStyleOptionGraphicsItem option;
                shape.paint(&p, &option, nullptr);
            });
            // A pan by a tenth of the view: the strip that comes into sight.
            strip = timed(runs, [&] {
                QPainter p(&image);
                p.scale(scale, scale);
                p.translate(-r.topLeft());
                QStyleOptionGraphicsItem option;
                option.exposedRect = QRectF(r.right() - r.width() / 10, r.top(), r.width() / 10, r.height());
                p.setClipRect(option.exposedRect);
                shape.paint(&p, &option, nullptr);
            });
        }
        out << name << " | " << QString::number(bytes.size() / 1048576.0, 'f', 1) << " | " << QString::number(bare, 'f', 0)
            << " | " << QString::number(ours, 'f', 0) << " | " << QString::number(ours / bare, 'f', 2) << " | "
            << QString::number(build, 'f', 0) << " | " << points << " | " << QString::number(import, 'f', 0) << " | "
            << QString::number(stall, 'f', 0) << " | " << QString::number(paint, 'f', 0) << " | "
            << QString::number(strip, 'f', 0) << "\n";
        out.flush();
    }
    return 0;
}
