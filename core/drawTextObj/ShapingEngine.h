#pragma once

#include <map>
#include <string>

// Arabic shaping for glyph-by-glyph drawing: lam-alef ligatures, contextual presentation forms,
// vowel marks kept in place, and right-to-left runs reversed into visual order.
class ShapingEngine
{
public:
    struct Glyph
    {
        char32_t initial = U' ';
        char32_t medial = U' ';
        char32_t final = U' ';

        // Fills the form table once, whichever thread comes first.
        static void init_arabic();
    };

    struct vowel_index
    {
        int position = 0;
        char32_t vowel = 0;
    };

    struct Helper
    {
        static bool wreplace(std::u32string &text, const std::u32string &from, const std::u32string &to);
        static std::string narrow(const std::u32string &text);
    };

    static std::string render(std::u32string text, bool punctuationInRuns);
    static void render_ref(std::u32string &text, bool punctuationInRuns);
    static void shape_glyphs(std::u32string &text);
    static void reorder_glyphs(std::u32string &text, bool punctuationInRuns);

    static std::map<int, Glyph> glyphs;
};
