#pragma once

#include <QString>

// What a keystroke in the two-handle power edit ("lower-upper", whole percent) resolves to.
struct PowerRangeEntry
{
    int lower = 0;
    int upper = 100;
    QString text;
    int cursor = 0;
};

// Parses a typed "lower-upper" text against the slider's previous values. An empty lower part is
// 0 and an empty or missing upper part 100; a part that is no integer keeps the old value; values
// are capped at 100; parts after the second are dropped. The cursor stays in the part being typed.
PowerRangeEntry parsePowerRange(const QString &text, int oldLower, int oldUpper, int cursor);

// A finished entry: each part's integer part (0 when it is none); without a dash the upper is 100.
// Returns false when the text has a dash (two parts), so callers know which form was typed.
bool parseFinishedPower(const QString &text, int &lower, int &upper);
