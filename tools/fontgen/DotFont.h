#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

class StrokeFont;

// Bitmap glyphs of a ".hex" font (one line per code point: "XXXX:" and 16 rows of 8 or 16 dots),
// written out as the headerless dot-matrix files of the text layout.
class DotFont
{
public:
    bool readHex(const QString &path, QString *error);

    // 16-dot GB2312 file from the first symbol row on: 94 records of 16 rows x 2 bytes per row.
    QByteArray hzk16() const;
    // 16-row, 8-column file of the codes 32 to 127, each record column by column from the left.
    QByteArray asc16x8() const;
    // The GB2312 glyphs as single-line strokes: each run of dots in a row becomes one line, so
    // the font can serve as an SHX big font.
    StrokeFont gb2312Strokes() const;

private:
    // The record of a GB2312 code: 16 rows of 2 bytes, a half-width glyph in the middle.
    QByteArray gb2312Record(int lead, int trail) const;

    QHash<uint, QByteArray> m_glyphs; // 16 or 32 bytes: rows from the top, leftmost dot first
};
