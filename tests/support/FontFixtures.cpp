/*
 * Builds font files in memory as byte arrays and reads reference glyphs from an installed dot
 * font. The three stroke writers share the little-endian field helpers and one glyph body layout,
 * but differ in where the lengths and bodies sit. The two dot writers overwrite fixed-size records
 * in a zeroed buffer. writeFile puts such bytes on disk.
 */
#include "FontFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

void u16(QByteArray &out, int v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

void u32(QByteArray &out, quint32 v)
{
    u16(out, int(v & 0xFFFF));
    u16(out, int(v >> 16));
}

QByteArray definition(const FontFixtures::ShxGlyph &g)
{
    // The zero byte ends the name, and both count in the stored length: name g with the 18 bytes
    // of boxGlyph gives 20.
    return g.name + '\0' + g.bytes;
}

} // namespace

namespace FontFixtures {

QByteArray shapesFile(const QList<ShxGlyph> &glyphs, int above, int below, const QByteArray &word)
{
    QList<ShxGlyph> all;
    if (above > 0)
        all.append({0, QByteArray() + char(above) + char(below) + char(0) + char(0), QByteArrayLiteral("info")});
    all += glyphs;
    QByteArray out = "AutoCAD-86 " + word + " 1.0\r\n\x1a";
    // Holds the header text at 24 bytes, which the word shapes fills exactly; a longer word pushes
    // the final 0x1A byte out.
    out = out.leftJustified(24, '\0', true);
    out.append(QByteArray(4, '\0'));
    u16(out, int(all.size()));
    QByteArray defs;
    for (const ShxGlyph &g : all) {
        const QByteArray d = definition(g);
        u16(out, g.code);
        u16(out, int(d.size()));
        defs += d;
    }
    return out + defs;
}

QByteArray unifontFile(const QList<ShxGlyph> &glyphs, int above, int below)
{
    QByteArray out = QByteArray("AutoCAD-86 unifont 1.0\r\n\x1a");
    // The count leaves out the font information written inline below. Each glyph then has its code
    // and length right before its body, with no table.
    u16(out, int(glyphs.size()));
    out.append(QByteArray(4, '\0'));
    out.append("uni");
    out.append('\0');
    out.append(char(above));
    out.append(char(below));
    out.append(QByteArray(4, '\0'));
    for (const ShxGlyph &g : glyphs) {
        const QByteArray d = definition(g);
        u16(out, g.code);
        u16(out, int(d.size()));
        out += d;
    }
    return out;
}

QByteArray bigfontFile(const QList<ShxGlyph> &glyphs, const QList<QPair<int, int>> &ranges, int above, int below)
{
    QList<ShxGlyph> all;
    all.append({0, QByteArray() + char(above) + char(below) + char(0) + char(0), QByteArrayLiteral("info")});
    all += glyphs;
    QByteArray out = QByteArray("AutoCAD-86 bigfont 1.0\r\n\x1a");
    out.append(QByteArray(2, '\0'));
    u16(out, int(all.size()));
    u16(out, int(ranges.size()));
    for (const auto &r : ranges) {
        u16(out, r.first);
        u16(out, r.second);
    }
    // Offsets count from the start of the file, past the 8-byte entries still to be written. With
    // one range and one glyph, 35 bytes precede two entries, so the first body is at 51 and, after
    // the 9-byte info body, the second at 60.
    quint32 offset = quint32(out.size() + 8 * all.size());
    QByteArray defs;
    for (const ShxGlyph &g : all) {
        const QByteArray d = definition(g);
        u16(out, g.code);
        u16(out, int(d.size()));
        u32(out, offset);
        offset += quint32(d.size());
        defs += d;
    }
    return out + defs;
}

QByteArray boxGlyph(int side)
{
    // 8 (dx, dy) moves round the box, then a pen-up move to the next glyph's start.
    QByteArray b;
    b += char(1);
    b += char(8); b += char(side); b += char(0);
    b += char(8); b += char(0); b += char(side);
    b += char(8); b += char(-side); b += char(0);
    b += char(8); b += char(0); b += char(-side);
    b += char(2);
    // The box ends where it began, so this move is the advance: side 20 puts the next glyph at 21.
    // side + 1 must fit a signed byte, so 126 is the largest side.
    b += char(8); b += char(side + 1); b += char(0);
    b += char(0);
    return b;
}

QByteArray hzkFile(int size, const QMap<int, QByteArray> &records)
{
    // Rows fill whole bytes: 12 dots take 16 bits, giving 24-byte records.
    const int cols = size == 12 ? 16 : size;
    const int recordBytes = size * cols / 8;
    const int count = records.isEmpty() ? 1 : records.lastKey() + 1;
    QByteArray out(recordBytes * count, '\0');
    // As many bytes go in as come out, so later records keep their place; a short record leaves
    // zeros behind it.
    for (auto it = records.cbegin(); it != records.cend(); ++it)
        out.replace(it.key() * recordBytes, qMin<int>(recordBytes, int(it.value().size())), it.value().left(recordBytes));
    return out;
}

QByteArray ascFile(int rows, int cols, const QMap<int, QByteArray> &records)
{
    const int recordBytes = rows * cols / 8;
    // The 96 slots hold codes 32 to 127; at 16 rows of 8 dots, code 65 starts at byte 33 * 16 =
    // 528.
    QByteArray out(recordBytes * 96, '\0');
    for (auto it = records.cbegin(); it != records.cend(); ++it)
        out.replace((it.key() - 32) * recordBytes, qMin<int>(recordBytes, int(it.value().size())), it.value().left(recordBytes));
    return out;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QSet<QPoint> unifontDots(uint code, bool centreNarrow)
{
    QFile hex(QStringLiteral("/usr/share/unifont/unifont.hex"));
    if (!hex.open(QIODevice::ReadOnly))
        return {};
    // The colon keeps a four-digit code from matching the start of a longer one.
    const QByteArray key = QByteArray::number(code, 16).toUpper().rightJustified(4, '0') + ':';
    while (!hex.atEnd()) {
        const QByteArray line = hex.readLine().trimmed();
        if (!line.startsWith(key))
            continue;
        const QByteArray bits = QByteArray::fromHex(line.mid(key.size()));
        // A glyph has 16 rows, so 16 bytes mean 8 columns and 32 bytes mean 16.
        const int bytesPerRow = int(bits.size()) / 16;
        const int shift = bytesPerRow == 1 && centreNarrow ? 4 : 0;
        QSet<QPoint> dots;
        for (int row = 0; row < 16; ++row)
            for (int col = 0; col < 8 * bytesPerRow; ++col)
                if (uchar(bits.at(row * bytesPerRow + col / 8)) & (0x80 >> (col % 8)))
                    dots.insert(QPoint(col + shift, row));
        return dots;
    }
    return {};
}

} // namespace FontFixtures
