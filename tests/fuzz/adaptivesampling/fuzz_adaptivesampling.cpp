// Adaptive-sampling files: every added index names a listed position, and nothing read is larger
// than the file could describe.
#include "FuzzSupport.h"

#include "Voxtra.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sampling.json"));
    {
        QFile file(path);
        fuzz::require(file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                          && file.write(fuzz::bytes(data, size)) == qint64(size),
                      "the input can be written");
    }
    QList<float> positions;
    QList<qint64> added;
    loadAdaptiveSamplingPoints(path, positions, added);
    for (const qint64 i : added)
        fuzz::require(i >= 0 && i < positions.size(), "an added index names a listed position");
#if VARNEX_FUZZ_CHECK_BOUNDS
    fuzz::require(size_t(positions.size() + added.size()) <= size, "no more values than the file has bytes");
#endif
    return 0;
}
