// Vision configuration export: a refused import changes no file; an accepted one writes exactly the
// three listed files, each whole, and reads nothing beyond its input into memory.
#include "FuzzSupport.h"

#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QStandardPaths>

#include "config/ConfigParameter.h"

namespace {

QStringList filesUnder(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    out.sort();
    return out;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Odd first byte: an export with the real paths, whose size fields and data come from the input
// (4 size bytes, 1 length byte, then that many data bytes per entry; the rest appended). Otherwise the
// input itself is the export.
QByteArray exportFrom(const QByteArray &input, const QList<QString> &paths)
{
    if (input.isEmpty() || !(input[0] & 1))
        return input;
    QByteArray out;
    QDataStream stream(&out, QIODevice::WriteOnly);
    stream << qint32(paths.size());
    qsizetype pos = 1;
    auto take = [&](qsizetype n) {
        const QByteArray part = input.mid(pos, n);
        pos += part.size();
        return part;
    };
    for (const QString &path : paths) {
        stream << path;
        const QByteArray size = take(4).leftJustified(4, '\0');
        stream.writeRawData(size.constData(), 4);
        const QByteArray length = take(1);
        const QByteArray data = take(length.isEmpty() ? 0 : static_cast<uchar>(length[0]));
        stream.writeRawData(data.constData(), int(data.size()));
    }
    const QByteArray rest = input.mid(pos);
    stream.writeRawData(rest.constData(), int(rest.size()));
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    static ConfigParameter *config = new ConfigParameter;
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    const QList<QString> paths = config->fileList();
    fuzz::require(paths.size() == 3, "three configuration files exist");

    const QList<QByteArray> before {"%YAML:1.0\n", "[VisionCorrection]\nImageWidth=2592\n", "field"};
    for (int i = 0; i < 3; ++i) {
        QFile file(paths[i]);
        file.open(QIODevice::WriteOnly);
        file.write(before[i]);
    }
    const QString exportPath = QDir::tempPath() + "/fuzz.export";
    const QByteArray exported = exportFrom(fuzz::bytes(data, size), paths);
    {
        QFile file(exportPath);
        file.open(QIODevice::WriteOnly);
        file.write(exported);
    }
    const QStringList filesBefore = filesUnder(base);
    const qint64 heapBefore = fuzz::heapInUse();

    const bool loaded = config->Load(exportPath);

#if VARNEX_FUZZ_CHECK_BOUNDS
    fuzz::require(fuzz::heapInUse() - heapBefore < 2 * qint64(exported.size()) + (1 << 20),
                  "an import holds no more than its input");
#endif
    fuzz::require(filesUnder(base) == filesBefore, "no file is added or left behind beside the three");
    if (!loaded) {
        for (int i = 0; i < 3; ++i)
            fuzz::require(contentOf(paths[i]) == before[i], "a refused import changes no file");
        return 0;
    }
    // Accepted: exporting the restored files gives back the input's entries byte for byte.
    const QString again = QDir::tempPath() + "/fuzz.again";
    fuzz::require(config->Save(0, again), "restored files can be exported");
    fuzz::require(exported.startsWith(contentOf(again)), "the restored files are the export's entries");
    return 0;
}
