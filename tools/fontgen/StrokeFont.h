#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QString>

// A single-line font held as strokes in font units (y up, origin at the glyph's left end of the
// baseline), written out as an SHX shapes file.
class StrokeFont
{
public:
    struct Glyph
    {
        QList<QList<QPoint>> strokes;
        int advance = 0;
    };

    // Reads a Hershey ".jhf" file, whose lines hold the glyphs of the codes 32 upwards.
    bool readHershey(const QString &path, QString *error);

    // Letters of the single-byte Vietnamese layout, built from this font's Latin letters.
    StrokeFont vietnamese() const;

    QByteArray shapesFile(const QByteArray &name) const;
    // Big font of the two-byte codes (lead byte x 256 + trail byte) whose lead bytes run from
    // firstLead to lastLead.
    QByteArray bigFontFile(const QByteArray &name, int firstLead, int lastLead) const;

    QMap<int, Glyph> glyphs;
    int above = 0;
    int below = 0;
};
