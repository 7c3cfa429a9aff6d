// Material library file (".cot"): reading never changes the file; a refusal says why and hands back
// nothing; an accepted library stays within the item bounds, holds plain parameter values only, and
// reads back the same after the writer has written it.
#include "FuzzSupport.h"

#include "GeneralWidget/MaterialDepot/MaterialLibrary.h"

#include <QDir>
#include <QFile>

namespace {

// Lists the tree in walking order, so that two trees can be compared with ==. The tags M:, G: and
// E: keep the levels apart, and the type id in front of a value makes the number 1 differ from the
// text "1".
QStringList flatten(const MaterialLibrary::Tree &tree)
{
    QStringList out;
    for (const auto &m : tree) {
        out << QStringLiteral("M:") + m.name;
        for (const auto &g : m.groups) {
            out << QStringLiteral("G:") + g.name;
            for (const auto &e : g.entries) {
                out << QStringLiteral("E:") + e.name;
                for (auto it = e.params.cbegin(); it != e.params.cend(); ++it)
                    out << it.key() + QLatin1Char('=') + QString::number(it.value().metaType().id()) + QLatin1Char(':')
                            + it.value().toString();
            }
        }
    }
    return out;
}

// A file that can't be opened gives an empty array, so the comparison after a read also fails when
// a non-empty input has disappeared.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    const QString input = QDir::tempPath() + QStringLiteral("/materiallibrary.cot");
    const QString output = QDir::tempPath() + QStringLiteral("/materiallibrary-out.cot");
    const QByteArray bytes = fuzz::bytes(data, size);
    {
        // The block closes the file at its end, which flushes the bytes before read() opens the
        // same path.
        QFile file(input);
        fuzz::require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == qint64(size),
                      "the input can be written");
    }
    const MaterialLibrary::ReadResult read = MaterialLibrary::read(input);
    fuzz::require(bytesOf(input) == bytes, "reading leaves the file as it was");
    if (!read.ok) {
        fuzz::require(!read.error.isEmpty() && read.tree.isEmpty(), "a refusal says why and hands back nothing");
        return 0;
    }
    // Materials, groups and entries count together: one material with two groups of 3 and 0
    // entries makes 1 + 2 + 3 = 6 items. Parameters don't count.
    qint64 items = 0;
    fuzz::require(read.tree.size() <= MaterialLibrary::kMaxPerLevel, "materials within the level bound");
    for (const auto &m : read.tree) {
        fuzz::require(m.groups.size() <= MaterialLibrary::kMaxPerLevel, "level-2 items within the level bound");
        items += 1 + m.groups.size();
        for (const auto &g : m.groups) {
            items += g.entries.size();
            for (const auto &e : g.entries)
                for (const QVariant &value : e.params) {
                    const int type = value.metaType().id();
                    // Lists, maps, byte arrays and invalid values fail here, as their type ids are
                    // not among these.
                    fuzz::require(type == QMetaType::Bool || type == QMetaType::Int || type == QMetaType::UInt
                                      || type == QMetaType::LongLong || type == QMetaType::ULongLong
                                      || type == QMetaType::Double || type == QMetaType::Float
                                      || type == QMetaType::QString,
                                  "parameter values are plain");
                }
        }
    }
    fuzz::require(items <= MaterialLibrary::kMaxItems, "items within the total bound");
    // Without this, a file left by an earlier input could still lie at the path when the writer
    // starts.
    QFile::remove(output);
    fuzz::require(MaterialLibrary::write(output, read.tree), "an accepted library can be written");
    const MaterialLibrary::ReadResult again = MaterialLibrary::read(output);
    // The flattened lists also compare order, so a writer that swaps two entries of equal name but
    // different parameters fails.
    fuzz::require(again.ok && flatten(again.tree) == flatten(read.tree), "a written library reads back the same");
    return 0;
}
