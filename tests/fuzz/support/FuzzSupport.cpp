/*
 * Gives the harnesses their common process setup, failure exit, input splitter, heap figure and
 * finiteness checks. ensureApplication installs the log filter and keeps the previous handler in
 * s_defaultHandler, through which the filter forwards what it lets pass. The isFinite overloads
 * build on std::isfinite, so NaN and both infinities fail alike.
 */
#include "FuzzSupport.h"

#include "TestEnvironment.h"

#include <QApplication>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <cmath>
#include <cstdlib>
#include <malloc.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VARNEX_FUZZ_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
// A compiler may satisfy both tests; defining the macro twice with the same value is legal.
#define VARNEX_FUZZ_ASAN 1
#endif
#if VARNEX_FUZZ_ASAN
#include <sanitizer/allocator_interface.h>
#endif

Q_LOGGING_CATEGORY(lcFuzz, "varnex.fuzz")

namespace fuzz {

namespace {
QtMessageHandler s_defaultHandler = nullptr;

// Millions of inputs each log a refusal: keep only the harness's own lines and fatal ones.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg || qstrcmp(context.category, lcFuzz().categoryName()) == 0)
        s_defaultHandler(type, context, message);
}
} // namespace

void ensureApplication()
{
    if (qApp)
        return;
    // Comes before the QApplication, which reads its platform and paths from the environment when
    // constructed.
    TestEnvironment::prepare();
    if (qEnvironmentVariableIntValue("VARNEX_FUZZ_VERBOSE") == 0)
        s_defaultHandler = qInstallMessageHandler(quietHandler);
    // QApplication keeps references to argc and argv, so they must live as long as it does, hence
    // static.
    static int argc = 1;
    static char name[] = "varnex-fuzz";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

void fail(const char *promise)
{
    qCCritical(lcFuzz, "broken promise: %s", promise);
    std::abort();
}

QList<QByteArray> pieces(const QByteArray &data)
{
    QList<QByteArray> out;
    qsizetype a = 1, b = 2;
    for (qsizetype pos = 0; pos < data.size();) {
        out.append(data.mid(pos, a));
        pos += a;
        // The new b is computed from the old a before a takes the old b: (1, 2) becomes (2, 3),
        // then (3, 5). After a piece of 1597 the pair is (2584, 4181), which restarts the series,
        // so no piece is longer than 1597. The last piece takes what is left: 4 bytes give 1, 2,
        // 1.
        a = std::exchange(b, a + b);
        if (b > 4096)
            a = 1, b = 2;
    }
    return out;
}

qint64 heapInUse()
{
#if VARNEX_FUZZ_ASAN
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    // Large blocks that glibc maps directly are counted in hblkhd and not in uordblks, so both are
    // needed.
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#endif
}

bool isFinite(double v)
{
    return std::isfinite(v);
}

bool isFinite(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

bool isFinite(const QPolygonF &polygon)
{
    for (const QPointF &p : polygon) {
        if (!isFinite(p))
            return false;
    }
    return true;
}

bool isFinite(const QPainterPath &path)
{
    // Control points of curves are elements too, so they are checked as well as end points.
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (!std::isfinite(e.x) || !std::isfinite(e.y))
            return false;
    }
    return true;
}

bool isFinite(const QTransform &t)
{
    const double m[] = {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()};
    for (double v : m) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

} // namespace fuzz
