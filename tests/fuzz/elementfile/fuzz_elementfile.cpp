// Variable-text element files (first byte: 't' text, 'c' CSV, anything else a workbook): a refusal
// says why and hands back nothing; read content is text only, lines without ends or empties, cells
// within the cell bound, a workbook's rows all of the same width and none trailing wholly empty.
#include "FuzzSupport.h"

#include "PrivateProertyBar/ElementFileReader.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    if (size == 0)
        return 0;
    static QTemporaryDir dir;
    const char kind = char(data[0]);
    const QString name = kind == 't' ? QStringLiteral("input.txt")
                         : kind == 'c' ? QStringLiteral("input.csv")
                                       : QStringLiteral("input.xlsx");
    const QString path = dir.filePath(name);
    {
        QFile file(path);
        fuzz::require(file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                          && file.write(fuzz::bytes(data + 1, size - 1)) == qint64(size - 1),
                      "the input can be written");
    }
    const ElementFileReader::Content content = ElementFileReader::read(path);
    if (!content.ok()) {
        fuzz::require(!content.error.trimmed().isEmpty(), "a refused file says why");
        fuzz::require(content.lines.isEmpty() && content.cells.isEmpty(), "a refused file hands back nothing");
        return 0;
    }
    for (const QString &line : content.lines)
        fuzz::require(!line.isEmpty() && !line.contains(QLatin1Char('\n')) && !line.contains(QLatin1Char('\r')),
                      "lines are whole, without ends, never empty");
    qint64 cells = 0;
    for (auto row = content.cells.cbegin(); row != content.cells.cend(); ++row) {
        fuzz::require(row.key() >= 0, "rows count from 0");
        cells += row->size();
    }
#if VARNEX_FUZZ_CHECK_BOUNDS
    fuzz::require(cells <= ElementFileReader::MaxCells, "no more cells than the bound");
#endif
    if (kind != 't' && kind != 'c' && !content.cells.isEmpty()) {
        const int width = int(content.cells.first().size());
        for (const auto &row : content.cells)
            fuzz::require(row.size() == width && row.firstKey() == 0, "workbook rows span the used range");
        const auto &last = content.cells.last();
        fuzz::require(std::any_of(last.cbegin(), last.cend(), [](const QString &s) { return !s.isEmpty(); }),
                      "no wholly empty trailing row");
    }
    return 0;
}
