/*
 * Reads a hex bitmap font into a table of glyphs and turns that table into two headerless
 * dot-matrix tables or a stroke font. readHex has to fill the table first; the other methods only
 * read it. Both GB2312 outputs walk the same grid of 87 lead and 94 trail bytes through
 * gb2312Record, which answers with 32 bytes whether or not a glyph exists.
 */
#include "DotFont.h"

#include "StrokeFont.h"

#include <QFile>
#include <QTextCodec>

bool DotFont::readHex(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = file.errorString();
        return false;
    }
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        const int colon = line.indexOf(':');
        if (colon < 1)
            continue;
        bool ok = false;
        const uint code = line.left(colon).toUInt(&ok, 16);
        const QByteArray bits = QByteArray::fromHex(line.mid(colon + 1));
        // 16 bytes are an 8-dot glyph, 32 a 16-dot one. Other sizes and malformed codes are
        // skipped without an error.
        if (ok && code <= 0xffff && (bits.size() == 16 || bits.size() == 32))
            m_glyphs.insert(code, bits);
    }
    if (m_glyphs.isEmpty()) {
        *error = QStringLiteral("no glyphs");
        return false;
    }
    return true;
}

QByteArray DotFont::gb2312Record(int lead, int trail) const
{
    static QTextCodec *const gb = QTextCodec::codecForName("GB2312");
    QByteArray record(32, '\0');
    const char code[2] = {char(lead), char(trail)};
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
    const QString c = gb ? gb->toUnicode(code, 2, &state) : QString();
    // An unassigned pair or a missing codec yields 32 zero bytes, so the records after it keep
    // their offsets.
    if (c.size() != 1 || state.invalidChars != 0 || c.at(0).isNull())
        return record;
    const QByteArray g = m_glyphs.value(c.at(0).unicode());
    if (g.size() == 32)
        return g;
    if (g.size() == 16) {
        for (int r = 0; r < 16; ++r) {
            // Shifting by 4 centres the 8 dots: 0xFF becomes 0x0FF0, stored as 0x0F, 0xF0.
            const uint bits = uint(uchar(g.at(r))) << 4;
            record[2 * r] = char(bits >> 8);
            record[2 * r + 1] = char(bits & 0xff);
        }
    }
    return record;
}

QByteArray DotFont::hzk16() const
{
    QByteArray out;
    for (int row = 0xA1; row <= 0xF7; ++row)
        for (int col = 0xA1; col <= 0xFE; ++col)
            out += gb2312Record(row, col);
    return out;
}

StrokeFont DotFont::gb2312Strokes() const
{
    // Five font units to a dot; the font height is the 16 rows.
    constexpr int unit = 5;
    StrokeFont font;
    font.above = 16 * unit;
    font.below = 0;
    for (int row = 0xA1; row <= 0xF7; ++row) {
        for (int col = 0xA1; col <= 0xFE; ++col) {
            const QByteArray record = gb2312Record(row, col);
            if (record.count('\0') == record.size())
                continue;
            StrokeFont::Glyph g;
            g.advance = 16 * unit;
            for (int r = 0; r < 16; ++r) {
                const uint bits = uint(uchar(record.at(2 * r))) << 8 | uchar(record.at(2 * r + 1));
                // Row 0 is the top: it gets y = 77, row 15 gets y = 2.
                const int y = (15 - r) * unit + unit / 2;
                for (int c = 0; c < 16; ++c) {
                    if (!(bits & (0x8000u >> c)))
                        continue;
                    int end = c;
                    while (end + 1 < 16 && (bits & (0x8000u >> (end + 1))))
                        ++end;
                    // A lone dot in column 3 becomes a line from x = 16 to 19, so even one dot has
                    // length.
                    g.strokes.append({QPoint(c * unit + 1, y), QPoint((end + 1) * unit - 1, y)});
                    c = end;
                }
            }
            font.glyphs.insert(row << 8 | col, g);
        }
    }
    return font;
}

QByteArray DotFont::asc16x8() const
{
    QByteArray out;
    for (uint code = 32; code <= 127; ++code) {
        QByteArray record(16, '\0');
        const QByteArray g = m_glyphs.value(code);
        if (g.size() == 16) {
            // Bit n of the record is row n % 16 of column n / 16.
            for (int col = 0; col < 8; ++col)
                for (int row = 0; row < 16; ++row)
                    if (uchar(g.at(row)) & (0x80 >> col)) {
                        // Column 1, row 3 gives n = 19: byte 2, mask 0x10.
                        const int n = col * 16 + row;
                        record[n / 8] = char(uchar(record.at(n / 8)) | (0x80 >> (n % 8)));
                    }
        }
        // Codes without an 8-dot glyph add a blank record, so code c stays at offset (c - 32) *
        // 16.
        out += record;
    }
    return out;
}
