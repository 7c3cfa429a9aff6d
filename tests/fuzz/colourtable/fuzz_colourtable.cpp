// Colour-number table files: whatever a file holds, reading leaves it byte-identical, every entry has a
// non-negative key, and a swatch colour is either unset or opaque RGB.
// Importing it over a table either replaces that table whole or leaves it byte-identical.
#include "FuzzSupport.h"

#include "TopCommonWindows/ColourTable.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    static const QString folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation)
                                  + QStringLiteral("/varnex-fuzz-colourtable");
    static const bool made = QDir().mkpath(folder);
    fuzz::require(made, "the work folder can be made");
    const QString input = folder + QStringLiteral("/input.ini");
    const QByteArray bytes = fuzz::bytes(data, size);
    {
        QFile file(input);
        fuzz::require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == qint64(size),
                      "the input can be written");
    }
    const ColourTableMap table = ColourTable::loadColourTable(input);
    fuzz::require(readAll(input) == bytes, "reading leaves the file byte-identical");
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        fuzz::require(it.key() >= 0, "keys are non-negative");
        fuzz::require(!it->color.isValid() || (it->color.alpha() == 255 && it->color.spec() == QColor::Rgb),
                      "a swatch is unset or opaque RGB");
    }
    const QString target = folder + QStringLiteral("/table.ini");
    const QByteArray before("[Item_0_MarkParam]\nCOLOR_NAME=keep\n");
    {
        QFile file(target);
        fuzz::require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(before) == before.size(),
                      "the table can be written");
    }
    QString error;
    const bool imported = ColourTable::importTable(input, target, &error);
    fuzz::require(readAll(target) == (imported ? bytes : before), "an import replaces the table whole or not at all");
    fuzz::require(imported || !error.isEmpty(), "a refused import says why");
    return 0;
}
