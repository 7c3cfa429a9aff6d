// bench_startup [runs]
// Starts itself as a child process, once as a bare QMainWindow program and once as the program's
// own start-up (translations, main window, style), each in a fresh profile, and times process start
// to the window's first paint. Then paints a canvas of 2,000 hatched shapes, the view alone and
// inside the main window. Uses the offscreen platform unless QT_QPA_PLATFORM is set (an Xvfb
// display gives real fonts).
#include "AppStyle.h"
#include "Gravcore.h"
#include "LaserApplication.h"
#include "StelvinWidget.h"
#include "Translations.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {
// Reports the first paint of the watched window on standard output and quits.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QMetaObject::invokeMethod(qApp, [] {
                std::printf("painted\n");
                std::fflush(stdout);
                QCoreApplication::exit(0);
            }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_done = false;
};

int childBare(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("PellixMark"));
    FirstPaint watcher;
    window.installEventFilter(&watcher);
    showFillingScreen(&window);
    return app.exec();
}

int childProgram(int argc, char **argv)
{
    LaserApplication app(argc, argv);
    applyTranslation(&app);
    applyApplicationStyle(&app);
    StelvinWidget window;
    app.setWidget(&window);
    FirstPaint watcher;
    window.installEventFilter(&watcher);
    showFillingScreen(&window);
    return app.exec();
}

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// Milliseconds from starting the child to its report of the first paint; negative on failure.
double timeChild(const QString &mode)
{
    QTemporaryDir profile;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", profile.path());
    env.insert("XDG_CONFIG_HOME", profile.path());
    if (!env.contains("QT_QPA_PLATFORM"))
        env.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), {"--child", mode});
    if (!child.waitForStarted(10000))
        return -1;
    while (child.state() != QProcess::NotRunning || child.bytesAvailable()) {
        if (child.canReadLine() && child.readLine().startsWith("painted")) {
            const double ms = clock.nsecsElapsed() / 1e6;
            child.waitForFinished(10000);
            return ms;
        }
        child.waitForReadyRead(50);
    }
    return -1;
}

struct Stats
{
    double best = 0;
    double median = 0;
};

Stats stats(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return {values.first(), values.at(values.size() / 2)};
}

void addHatchedShapes(Gravcore *lib)
{
    for (int i = 0; i < 2000; ++i) {
        QPainterPath p;
        switch (i % 3) {
        case 0: p.addRect(QRectF(0, 0, 80, 60)); break;
        case 1: p.addEllipse(QRectF(0, 0, 70, 70)); break;
        default: p.addRoundedRect(QRectF(0, 0, 90, 50), 20, 20, Qt::RelativeSize); break;
        }
        QGraphicsItem *item = lib->addScenePathItem(p, true);
        fillParam fill = fillParam::newShapeDefault();
        fill.enableFill = true;
        fill.dist = 2.0f;
        fill.angle = (i * 15) % 180;
        lib->setFillParam(item, fill, true, 0);
        item->moveBy((i % 50) * 98 - 2450, (i / 50) * 120 - 2400);
    }
    lib->setSelected(nullptr, false);
}

// Milliseconds of each synchronous repaint of the canvas as it sits on screen.
Stats repaintCanvas(QGraphicsView *view)
{
    QList<double> ms;
    for (int f = 0; f < 30; ++f) {
        QElapsedTimer t;
        t.start();
        view->viewport()->repaint();
        ms.append(t.nsecsElapsed() / 1e6);
    }
    return stats(ms);
}

void paintComparison()
{
    QTemporaryDir profile;
    qputenv("XDG_DATA_HOME", profile.path().toLocal8Bit());
    applyTranslation(qApp);
    StelvinWidget window;
    addHatchedShapes(window.gravcore());
    applyApplicationStyle(qApp);
    window.resize(1920, 1020);
    window.show();
    QCoreApplication::processEvents();
    QGraphicsView *inWindow = window.view();

    // The same canvas alone in a plain window of the canvas's size.
    QMainWindow plain;
    Gravcore lib(&plain);
    QGraphicsView *alone = lib.CreateGraphicsView();
    plain.setCentralWidget(alone);
    addHatchedShapes(&lib);
    plain.resize(inWindow->size());
    plain.show();
    QCoreApplication::processEvents();

    const Stats a = repaintCanvas(alone);
    const Stats w = repaintCanvas(inWindow);
    std::printf("startup: 2000 hatched shapes, %dx%d canvas alone      best %6.1f ms  median %6.1f ms\n",
                alone->width(), alone->height(), a.best, a.median);
    std::printf("startup: 2000 hatched shapes, %dx%d canvas in window  best %6.1f ms  median %6.1f ms  (%+.0f %%)\n",
                inWindow->width(), inWindow->height(), w.best, w.median, 100.0 * (w.median / a.median - 1.0));
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && QByteArray(argv[1]) == "--child") {
        qInstallMessageHandler(quiet);
        return QByteArray(argv[2]) == "bare" ? childBare(argc, argv) : childProgram(argc, argv);
    }
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet);
    QApplication app(argc, argv);

    QList<double> bare, program;
    for (int i = 0; i < runs; ++i) {
        bare.append(timeChild("bare"));
        program.append(timeChild("program"));
    }
    if (*std::min_element(bare.begin(), bare.end()) < 0 || *std::min_element(program.begin(), program.end()) < 0) {
        std::fprintf(stderr, "startup: a child never painted\n");
        return 1;
    }
    const Stats b = stats(bare);
    const Stats p = stats(program);
    std::printf("startup: %d runs, process start to first paint\n", runs);
    std::printf("startup: bare QMainWindow   best %7.1f ms  median %7.1f ms\n", b.best, b.median);
    std::printf("startup: Varnex main window best %7.1f ms  median %7.1f ms  (%.2fx of bare)\n", p.best, p.median,
                p.median / b.median);
    paintComparison();
    return 0;
}
