#include "PageRun.h"

#include "DecimalTyping.h"
#include "Device/ComNetwork.h"
#include "Gravcore.h"
#include "LayoutInspector.h"
#include "ShownNumbers.h"
#include "TwinTexts.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QPainterPath>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>

namespace {
QString withSuffix(const QString &path, const QString &suffix)
{
    const QFileInfo file(path);
    return file.dir().filePath(file.completeBaseName() + suffix + QLatin1Char('.') + file.suffix());
}

// Runs the event loop until it has nothing left to do and would wait.
void runIdle()
{
    QEventLoop loop;
    const auto idle = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                                       &loop, &QEventLoop::quit);
    QTimer::singleShot(0, &loop, [] {});
    loop.exec();
    QObject::disconnect(idle);
}

// True once every shown window stands exposed on the display.
bool allExposed()
{
    const QWidgetList tops = QApplication::topLevelWidgets();
    return std::all_of(tops.cbegin(), tops.cend(), [](const QWidget *top) {
        return !top->isVisible() || !top->windowHandle() || top->windowHandle()->isExposed();
    });
}
} // namespace

bool PageRun::picturesWanted = true;

QPixmap PageRun::take(QWidget *widget, int milliseconds)
{
    widget->show();
    widget->raise();
    settle(milliseconds);
    return grab(widget);
}

QPixmap PageRun::grab(QWidget *widget)
{
    inspect(widget);
    return out.isEmpty() ? QPixmap() : widget->grab();
}

void PageRun::inspect(QWidget *widget)
{
    for (const QString &line : TextInspector::texts(widget))
        if (!texts.contains(line))
            texts << line;
    QList<TextInspector::Finding> found = TextInspector::inspect(widget, leftovers) + LayoutInspector::inspect(widget);
    if (twins)
        found += twins->inspect(widget);
    found += ShownNumbers::inspect(widget);
    for (const DecimalTyping::Fault &fault : DecimalTyping::check(widget)) {
        TextInspector::Finding f;
        f.kind = TextInspector::Finding::Decimal;
        f.where = fault.where;
        f.text = QStringLiteral("\"%1\" as %2").arg(fault.typed, fault.read);
        found << f;
    }
    for (const TextInspector::Finding &f : std::as_const(found))
        if (std::none_of(findings.cbegin(), findings.cend(),
                         [&f](const TextInspector::Finding &g) { return g.describe() == f.describe(); }))
            findings << f;
}

void PageRun::save(const QPixmap &picture, const QString &suffix)
{
    if (!out.isEmpty() && !picture.save(withSuffix(out, suffix), "PNG"))
        fprintf(stderr, "uishot: cannot write %s\n", qPrintable(withSuffix(out, suffix)));
}

bool PageRun::fail(const QString &why)
{
    failure = why;
    return false;
}

void PageRun::settle(int milliseconds)
{
    if (picturesWanted) {
        pause(milliseconds);
        return;
    }
    const QDeadlineTimer limit(milliseconds);
    for (int i = 0; i < 3; ++i)
        runIdle();
    // Some widgets lay out as they paint, and a shown window paints once the display server has
    // exposed it: wait for that, at most as long as a picture would.
    while (!allExposed() && !limit.hasExpired())
        pause(5);
    pause(std::min(milliseconds, 10));
    for (int i = 0; i < 3; ++i)
        runIdle();
}

// Sleeps in the event loop rather than spinning on it: several of these run side by side.
void PageRun::pause(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

bool PageRun::waitFor(const std::function<bool()> &done, ComNetwork *net)
{
    bool failed = false;
    QMetaObject::Connection link;
    if (net)
        link = QObject::connect(net, &ComNetwork::tcpError, [&failed] { failed = true; });
    QDeadlineTimer guard(std::chrono::minutes(5));
    // The tick wakes the wait for conditions that change without an event of their own.
    QTimer tick;
    tick.start(20);
    while (!done() && !failed && !guard.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QObject::disconnect(link);
    return done();
}

QGraphicsItem *PageRun::selectSquare(Gravcore *lib)
{
    QPainterPath square;
    square.addRect(-600, -600, 1200, 1200);
    QGraphicsItem *shape = lib->addScenePathItem(square, true);
    lib->setSelected(nullptr, false);
    lib->setSelected(shape, true);
    return shape;
}
