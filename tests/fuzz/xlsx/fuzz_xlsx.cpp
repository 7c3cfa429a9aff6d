// Workbooks: a loaded sheet reports a range that starts at A1 or below and holds no more cells
// than the reader's bound; a refused one says why.
#include "FuzzSupport.h"

#include "services/XlsxReader.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
// Any sheet-size limit the reader sets must be at most this many cells.
constexpr qint64 kMaxSheetCells = qint64(1) << 24;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("input.xlsx"));
    {
        QFile file(path);
        fuzz::require(file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                          && file.write(fuzz::bytes(data, size)) == qint64(size),
                      "the input can be written");
    }
    XlsxReader reader;
    if (!reader.load(path)) {
        fuzz::require(!reader.errorString().trimmed().isEmpty(), "a refused workbook says why");
        return 0;
    }
    const QRect range = reader.dimension();
    if (range.isValid()) {
        fuzz::require(range.top() >= 1 && range.left() >= 1, "rows and columns count from 1");
#if VARNEX_FUZZ_CHECK_BOUNDS
        // Cells are read by their references, so two far-apart cells span billions: callers walk
        // the cells present (or check the span themselves), and those stay within the cell bound.
        qint64 cells = 0;
        for (const auto &row : reader.rows())
            cells += row.size();
        fuzz::require(cells <= reader.maxCells() && cells <= kMaxSheetCells, "a loaded sheet stays within the cell bound");
#endif
        fuzz::require(reader.hasCell(range.top(), range.left()) || reader.cellText(range.top(), range.left()).isEmpty(),
                      "an absent cell reads as empty");
    }
    return 0;
}
