// Replays files through a harness without libFuzzer: every file of every folder given (sorted),
// or the files given, each once. Used by ctest in builds without clang.
#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Declared weak so that a harness without its own initializer still links. Its address is then
// null, which main tests before the call.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int *argc, char ***argv);

int main(int argc, char **argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    fuzz::ensureApplication();
    // The whole list is built before the first input runs, so one bad argument ends the replay
    // with code 2 and nothing replayed.
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QFile::decodeName(argv[i]);
        const QFileInfo info(arg);
        if (info.isDir()) {
            const QDir dir(arg);
            // Subfolders are not entered. Sorting by name keeps the order the same from run to
            // run.
            for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
                files << dir.filePath(name);
        } else if (info.isFile()) {
            files << arg;
        } else {
            qCCritical(lcFuzz, "replay: no such file or folder: %s", argv[i]);
            return 2;
        }
    }
    for (const QString &path : std::as_const(files)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            qCCritical(lcFuzz, "replay: cannot read %s", qPrintable(path));
            return 2;
        }
        const QByteArray data = file.readAll();
        qCInfo(lcFuzz, "replay: %s (%lld bytes)", qPrintable(path), static_cast<long long>(data.size()));
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size()));
    }
    // Reached only when no input failed: a broken promise aborts the process inside fail(), right
    // after the log line naming its file.
    qCInfo(lcFuzz, "replay: %lld inputs, every promise kept", static_cast<long long>(files.size()));
    return 0;
}
