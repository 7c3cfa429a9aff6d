// Layer configuration import: a refused document changes no file; an accepted one writes only plain
// ".ini" layer files directly in the layer folder and one backup folder holding the old files whole.
#include "FuzzSupport.h"

#include "CommonPropertyBar/LayerConfigExchange.h"
#include "CommonPropertyBar/LayerFile.h"

#include <QDir>
#include <QDirIterator>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Takes a snapshot of everything below root, keyed by the path relative to it, such as
// "/LayerConfig/A.ini". A folder cannot be opened as a file and is stored with a marker, so an
// added or removed folder changes the snapshot as well. Hidden and system entries are included, so
// stray files show up too.
QMap<QString, QByteArray> tree(const QString &root)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        out.insert(path.mid(root.size()), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<dir>"));
    }
    return out;
}

// The layer that exists before each import. Its exact bytes must turn up again in the backup, and
// they also tell an untouched A.ini from a rewritten one.
const QByteArray kOld = "[Parameter]\nSerialNumber=1\nPowerSpeed=5\n";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    const QString root = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    // Layers and backup folders from the previous input would be taken for results of this one, so
    // the tree is emptied first and the layer folder is made again afterwards.
    QDir(root).removeRecursively();
    fuzz::require(LayerFile::ensureFolder(), "the layer folder can be made");
    {
        QFile old(LayerFile::folder() + QStringLiteral("/A.ini"));
        fuzz::require(old.open(QIODevice::WriteOnly) && old.write(kOld) == kOld.size(), "the old layer can be written");
    }
    const QString input = QDir::tempPath() + QStringLiteral("/layerimport.json");
    {
        QFile file(input);
        fuzz::require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(fuzz::bytes(data, size)) == qint64(size),
                      "the input can be written");
    }
    // The snapshot comes after the old layer and the input are written, so any difference from the
    // later one is due to the import alone.
    const QMap<QString, QByteArray> before = tree(root);
    const LayerConfigExchange::ImportResult result = LayerConfigExchange::importFrom(input);
    const QMap<QString, QByteArray> after = tree(root);
    if (result.status != LayerConfigExchange::ImportResult::Done) {
        // These two results would mean that the disk failed, not that the document was bad, and no
        // input should be able to bring them about.
        fuzz::require(result.status != LayerConfigExchange::ImportResult::BackupFailed
                          && result.status != LayerConfigExchange::ImportResult::WriteFailed,
                      "only the document can be at fault");
        fuzz::require(after == before, "a refused document changes no file");
        return 0;
    }
    fuzz::require(result.overwritten <= result.imported, "no more overwritten than imported");
    // Cutting off root gives the path the same form as the snapshot keys. An import that names no
    // backup folder leaves this empty and fails the next check.
    const QString backup = result.backupFolder.mid(root.size());
    fuzz::require(!backup.isEmpty() && after.value(backup + QStringLiteral("/A.ini")) == kOld,
                  "the old layer is backed up whole");
    int written = 0;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const QString path = it.key();
        if (path == backup || path == backup + QStringLiteral("/A.ini") || path == QStringLiteral("/LayerConfig"))
            continue;
        const QString file = path.section(QLatin1Char('/'), -1);
        // Rebuilding the path from its last part rejects nested files: "/LayerConfig/x/B.ini" has
        // the last part "B.ini", and "/LayerConfig/B.ini" is not the same path.
        fuzz::require(path == QStringLiteral("/LayerConfig/") + file && !LayerFile::nameOfFile(file).isEmpty(),
                      "only plain layer files are written, directly in the layer folder");
        // A.ini counts as written only if its content differs from the old layer, since otherwise
        // the import left it alone.
        if (path != QStringLiteral("/LayerConfig/A.ini") || it.value() != kOld) {
            ++written;
            QSettings settings(root + path, QSettings::IniFormat);
            fuzz::require(settings.status() == QSettings::NoError && !settings.allKeys().isEmpty(),
                          "a written layer file reads back with its keys");
        }
    }
    // Files are counted on disk and compared with the reported number, so a member that is
    // reported but not written, or written but not reported, fails.
    fuzz::require(written == result.imported, "every imported member is one written file");
    return 0;
}
