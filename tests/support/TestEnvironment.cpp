/*
 * Redirects the process environment into one temporary folder and answers path questions about it
 * and the source tree. The folder pointer is shared state: prepare() sets it, root() reads it and
 * an exit handler clears it.
 */
#include "TestEnvironment.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThreadPool>

#include <algorithm>
#include <cstdlib>

namespace {
QTemporaryDir *s_root = nullptr;

void setVar(const char *name, const QString &value)
{
    qputenv(name, QFile::encodeName(value));
}
} // namespace

void TestEnvironment::prepare()
{
    // A second call keeps the first folder and registers no second exit handler.
    if (s_root)
        return;
    // tempPath() is read before TMPDIR changes below, so the folder lies in the temporary
    // directory the process started with.
    s_root = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/varnex-test-XXXXXX"));
    const QString base = s_root->path();
    for (const char *sub : {"home", "data", "config", "cache", "tmp", "runtime"})
        QDir().mkpath(base + QLatin1Char('/') + QLatin1String(sub));
    QFile::setPermissions(base + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setVar("HOME", base + QStringLiteral("/home"));
    // The XDG variables take precedence over HOME, so changing HOME alone would not redirect a
    // session that sets them.
    setVar("XDG_DATA_HOME", base + QStringLiteral("/data"));
    setVar("XDG_CONFIG_HOME", base + QStringLiteral("/config"));
    setVar("XDG_CACHE_HOME", base + QStringLiteral("/cache"));
    setVar("XDG_RUNTIME_DIR", base + QStringLiteral("/runtime"));
    setVar("TMPDIR", base + QStringLiteral("/tmp"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::atexit([] {
        delete s_root;
        s_root = nullptr;
    });
}

QString TestEnvironment::root()
{
    // Empty before prepare() and after the exit handler.
    return s_root ? s_root->path() : QString();
}

QString TestEnvironment::sourcePath(const QString &relative)
{
    QString src = qEnvironmentVariable("VARNEX_SOURCE_DIR");
    if (src.isEmpty())
        src = QStringLiteral(VARNEX_SOURCE_DIR_DEFAULT);
    return src + QStringLiteral("/tests/") + relative;
}

void TestEnvironment::threadedPool(int threads)
{
    QThreadPool *pool = QThreadPool::globalInstance();
    // Only ever raises the limit: asking for 4 turns 2 into 4 but leaves 8.
    pool->setMaxThreadCount(std::max(threads, pool->maxThreadCount()));
}
