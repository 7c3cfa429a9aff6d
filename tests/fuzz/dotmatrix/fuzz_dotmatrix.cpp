// Dot-matrix font file (HZK of 12, 16 or 24 dots, ASC of 16 x 8): every dot is a 4 x 4 square
// inside the glyph's cell, and reads stay within one record.
#include "FuzzSupport.h"

#include "drawTextObj/Char2Mat.h"

#include <QDir>
#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    const QByteArray input = fuzz::bytes(data, size);
    struct Kind
    {
        const char *name;
        int rows;
        int cols;
        bool asc;
    };
    // Each input is tried as every kind in turn. The name becomes the file name, and asc selects
    // both the constructor and the path method used below.
    static const Kind kinds[] = {{"HZK12", 12, 12, false}, {"HZK16", 16, 16, false}, {"HZK24", 24, 24, false},
                                 {"ASC16_8", 16, 8, true}, {"ASC12_6", 12, 6, true}};
    for (const Kind &kind : kinds) {
        const QString path = QDir::temp().filePath(QString::fromLatin1(kind.name));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(input) != input.size())
            fuzz::fail("the input can be written to a file");
        // Closing flushes the bytes, so the reader sees the whole input when it opens the path.
        file.close();
        // Three characters are ASCII and one is Chinese, so each font kind is also asked for a
        // character of the other sort.
        for (const QString &ch : {QStringLiteral("A"), QStringLiteral("\u554a"), QStringLiteral("0"), QStringLiteral("~")}) {
            Char2Mat reader = kind.asc ? Char2Mat(kind.rows, kind.cols, ch) : Char2Mat(kind.rows, ch);
            reader.setFontPath(path);
            reader.getMat();
            // Rows of the 12-dot HZK font take 16 bits each, so its record is 12 * 16 / 8 = 24
            // bytes and not 18. HZK24 gives 24 * 24 / 8 = 72, and ASC12_6 gives 12 * 6 / 8 = 9.
            const int recordBytes = kind.rows * (kind.rows == 12 && !kind.asc ? 16 : kind.cols) / 8;
            fuzz::require(reader.mat().size() <= recordBytes, "a read takes at most one record");
            const QPainterPath glyph = kind.asc ? reader.getPathASC(0) : reader.getPath(0);
            // One dot position is 20 units wide. ASC cells may span twice their columns (ASC16_8:
            // 2 * 8 * 20 = 320), and HZK cells are at least 16 columns wide, so HZK12 also gets
            // 320 while HZK24 gets 480.
            const double right = (kind.asc ? 2 * kind.cols : 16 > kind.cols ? 16 : kind.cols) * 20.0;
            for (const QPolygonF &dot : glyph.toSubpathPolygons()) {
                const QRectF box = dot.boundingRect();
                fuzz::require(box.width() == 4 && box.height() == 4, "every dot is a 4 x 4 square");
                fuzz::require(box.left() >= 0 && box.right() <= right && box.top() >= 0 && box.bottom() <= kind.rows * 20.0,
                              "every dot lies inside the glyph's cell");
            }
        }
    }
    return 0;
}
