#pragma once

#include <QString>

// The marking modes of the mark panel's list, by number: the list's item data and the board's
// "$DM" value. The global `mode` holds the current mode's key, its untranslated name, so that
// what a mode does never depends on the language its name is shown in.
class MarkModes
{
public:
    enum Mode { Flat = 0, Roller = 1, Gripper = 2, Wide = 3, Batch = 4 };
    static constexpr int Count = 5;

    // The key of mode m ("平面标刻" ...); null for a number that names no mode.
    static const char *key(int m);
    // The name shown for mode m, in the mark panel's translation.
    static QString label(int m);
    // The number of the mode `mode` holds; -1 when it holds no mode's key.
    static int current();
    static bool is(Mode m) { return current() == m; }
    // Rotary modes turn the part: roller and gripper.
    static bool rotary() { return is(Roller) || is(Gripper); }
    // `mode` becomes the key of mode m (Flat for a number that names no mode).
    static void setCurrent(int m);
};
