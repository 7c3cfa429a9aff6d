#pragma once

#include <QByteArray>
#include <QList>
#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>

class QPainterPath;
class QPointF;
class QPolygonF;
class QTransform;

// Checks of promises that readers are still being brought to keep; each can be turned off at
// configure time (-DVARNEX_FUZZ_CHECK_...=OFF) while a reader is known to break it.
#ifndef VARNEX_FUZZ_CHECK_FINITE
#define VARNEX_FUZZ_CHECK_FINITE 1 // every coordinate a reader hands on is finite
#endif
#ifndef VARNEX_FUZZ_CHECK_BOUNDS
#define VARNEX_FUZZ_CHECK_BOUNDS 1 // pending lines and reserved memory stay within their bounds
#endif

Q_DECLARE_LOGGING_CATEGORY(lcFuzz)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace fuzz {

// Once per process: isolated HOME/XDG/TMPDIR, offscreen QApplication, readers' log lines muted
// (VARNEX_FUZZ_VERBOSE=1 keeps them).
void ensureApplication();

// A broken promise: names it and aborts, which libFuzzer and the replay both report as a crash.
[[noreturn]] void fail(const char *promise);
inline void require(bool condition, const char *promise)
{
    if (!condition)
        fail(promise);
}

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The input cut into pieces of 1, 2, 3, 5, 8, ... bytes: a stream reader must give the same
// result however its bytes arrive.
QList<QByteArray> pieces(const QByteArray &data);

// Bytes the program holds in its heap: the sanitizer's count under AddressSanitizer (glibc's
// figures stay constant there), glibc's otherwise.
qint64 heapInUse();

bool isFinite(double v);
bool isFinite(const QPointF &p);
bool isFinite(const QPolygonF &polygon);
bool isFinite(const QPainterPath &path);
bool isFinite(const QTransform &t);

} // namespace fuzz
