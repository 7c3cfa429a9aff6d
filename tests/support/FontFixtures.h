#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPoint>
#include <QSet>
#include <QString>

// Writers of the stroke and dot-matrix font files the text tests need: none are packaged, so the
// tests make their own from the file layouts.
namespace FontFixtures {

struct ShxGlyph
{
    quint16 code = 0;
    QByteArray bytes;                    // shape bytes after the name
    QByteArray name = QByteArrayLiteral("g");
};

// A shapes file; with above > 0 it starts with the font-information shape (code 0).
QByteArray shapesFile(const QList<ShxGlyph> &glyphs, int above = 0, int below = 0,
                      const QByteArray &word = QByteArrayLiteral("shapes"));
QByteArray unifontFile(const QList<ShxGlyph> &glyphs, int above, int below);
// A big font whose escape ranges are (first, last) lead bytes; its first entry is the font
// information (height above).
QByteArray bigfontFile(const QList<ShxGlyph> &glyphs, const QList<QPair<int, int>> &ranges, int above, int below = 0);

// A square glyph of the shape bytes: pen down, a box of side `side` font units.
QByteArray boxGlyph(int side);

// HZK file of size x size dots holding `records` (glyph number -> record bytes), zero elsewhere.
QByteArray hzkFile(int size, const QMap<int, QByteArray> &records);
// ASC file of rows x cols dots: records for character codes (code -> record bytes), from 32 up.
QByteArray ascFile(int rows, int cols, const QMap<int, QByteArray> &records);

bool writeFile(const QString &path, const QByteArray &bytes);

// The inked dots (column, row) of a code point in Debian's unifont.hex, the source of the shipped
// dot-matrix fonts; an 8-dot glyph is moved 4 columns right when centred. Empty when absent.
QSet<QPoint> unifontDots(uint code, bool centreNarrow = false);

} // namespace FontFixtures
