// Reads outside files the way the program does and prints one line per file: kind, outcome, wall
// seconds, peak resident MB, the longest stretch the GUI thread went without its event loop, and
// the program's word. Run each file under `ulimit -v` and `timeout`: a file that breaks a reader
// takes this process down, not the machine.
//   bench_hostilefiles [--fonts DIR] FILE...
#include "Gravcore.h"
#include "ProjectWait.h"
#include "viewer/ModelFileLoader.h"
#include "StallWatch.h"
#include "services/CommonApi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGraphicsView>
#include <QtConcurrent>

#include <cstdio>
#include <memory>

#include <sys/resource.h>

namespace {

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// The model read as the 3D page reads it: on the pool, while the GUI thread runs.
bool readModel(const QString &path, QString &why)
{
    auto loader = std::make_shared<ModelFileLoader>();
    QFutureWatcher<bool> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcher<bool>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run([loader, path] { return loader->load(path); }));
    if (!watcher.isFinished())
        loop.exec();
    why = loader->lastError();
    return watcher.result();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStringList files = app.arguments().mid(1);
    QString fonts;
    if (files.size() >= 2 && files.first() == QLatin1String("--fonts")) {
        fonts = files.at(1);
        files = files.mid(2);
    }
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: bench_hostilefiles [--fonts DIR] FILE...\n");
        return 2;
    }
    std::printf("%-52s %-8s %-5s %8s %9s %8s  %s\n", "file", "path", "ok", "seconds", "peak MB", "gap ms", "answer");
    for (const QString &path : std::as_const(files)) {
        const QString suffix = QFileInfo(path).suffix().toLower();
        Gravcore core; // clears the fonts folder: set it again below
        if (!fonts.isEmpty())
            CommonApi::GlobalFontsRootPath = fonts;
        std::unique_ptr<QGraphicsView> view(core.CreateGraphicsView());
        StallWatch stalls;
        QElapsedTimer clock;
        clock.start();
        bool ok = false;
        QString why, kind;
        if (suffix == QLatin1String("pty")) {
            kind = QStringLiteral("project");
            ok = projectWorkFinished(core, core.openProject(path), &Gravcore::projectOpened, &why);
            if (why.isEmpty())
                why = ok ? core.lastProjectSkippedNote() : core.lastProjectError();
        } else if (suffix == QLatin1String("dxf")) {
            kind = QStringLiteral("dxf");
            ok = projectWorkFinished(core, core.addDxfToScene(path), &Gravcore::importFinished, &why);
        } else if (QStringList{"svg", "ai", "eps", "pdf"}.contains(suffix)) {
            kind = QStringLiteral("vector");
            ok = projectWorkFinished(core, core.importVectorFile(path), &Gravcore::importFinished, &why);
            if (!ok && why.isEmpty())
                why = core.lastImportError();
        } else if (QStringList{"png", "jpg", "jpeg", "bmp", "gif", "webp", "ico", "cur"}.contains(suffix)) {
            kind = QStringLiteral("picture");
            QGraphicsItem *item = core.addImgToScene(path);
            ok = item && !core.getItemImage(item).isNull();
        } else {
            kind = QStringLiteral("model");
            ok = readModel(path, why);
        }
        QCoreApplication::processEvents();
        const double seconds = clock.nsecsElapsed() / 1e9;
        std::printf("%-52s %-8s %-5s %8.2f %9.0f %8lld  %s\n", qPrintable(QFileInfo(path).fileName()),
                    qPrintable(kind), ok ? "yes" : "no", seconds, peakMegabytes(), qlonglong(stalls.worst),
                    qPrintable(why.simplified().left(160)));
        std::fflush(stdout);
    }
    return 0;
}
