/*
 * Turns logical-order Arabic text into presentation forms in visual order, so that it can be drawn
 * glyph by glyph from left to right. render works on its own copy and returns UTF-8, while
 * render_ref changes the caller's string. Lam-alef pairs are fused first, then contextual forms
 * are picked, then right-to-left runs are reversed. Joining is judged on neighbours in logical
 * order, so shaping has to come before the reversal.
 */
#include "drawTextObj/ShapingEngine.h"

#include <algorithm>
#include <mutex>
#include <vector>

std::map<int, ShapingEngine::Glyph> ShapingEngine::glyphs;

namespace {

// Equals the default of Glyph's fields, so an untouched Glyph reads as having no forms.
constexpr char32_t kNone = U' ';

struct FormRow
{
    char32_t letter;
    char32_t initial;
    char32_t medial;
    char32_t final;
};

// Presentation forms; a space marks a form the letter does not have. Tatweel and alef maksura
// differ from the standard on purpose: both join forward as themselves.
const FormRow kForms[] = {
    {0x0626, 0xFE8B, 0xFE8C, 0xFE8A}, {0x0628, 0xFE91, 0xFE92, 0xFE90}, {0x062A, 0xFE97, 0xFE98, 0xFE96},
    {0x062B, 0xFE9B, 0xFE9C, 0xFE9A}, {0x062C, 0xFE9F, 0xFEA0, 0xFE9E}, {0x062D, 0xFEA3, 0xFEA4, 0xFEA2},
    {0x062E, 0xFEA7, 0xFEA8, 0xFEA6}, {0x0633, 0xFEB3, 0xFEB4, 0xFEB2}, {0x0634, 0xFEB7, 0xFEB8, 0xFEB6},
    {0x0635, 0xFEBB, 0xFEBC, 0xFEBA}, {0x0636, 0xFEBF, 0xFEC0, 0xFEBE}, {0x0637, 0xFEC3, 0xFEC4, 0xFEC2},
    {0x0638, 0xFEC7, 0xFEC8, 0xFEC6}, {0x0639, 0xFECB, 0xFECC, 0xFECA}, {0x063A, 0xFECF, 0xFED0, 0xFECE},
    {0x0641, 0xFED3, 0xFED4, 0xFED2}, {0x0642, 0xFED7, 0xFED8, 0xFED6}, {0x0643, 0xFEDB, 0xFEDC, 0xFEDA},
    {0x0644, 0xFEDF, 0xFEE0, 0xFEDE}, {0x0645, 0xFEE3, 0xFEE4, 0xFEE2}, {0x0646, 0xFEE7, 0xFEE8, 0xFEE6},
    {0x0647, 0xFEEB, 0xFEEC, 0xFEEA}, {0x064A, 0xFEF3, 0xFEF4, 0xFEF2}, {0x067E, 0xFB58, 0xFB59, 0xFB57},
    {0x0686, 0xFB7C, 0xFB7D, 0xFB7B}, {0x06A9, 0xFB90, 0xFB91, 0xFB8F}, {0x06AF, 0xFB94, 0xFB95, 0xFB93},
    {0x06CC, 0xFBFE, 0xFBFF, 0xFBFD},
    {0x0622, kNone, kNone, 0xFE82}, {0x0623, kNone, kNone, 0xFE84}, {0x0624, kNone, kNone, 0xFE86},
    {0x0625, kNone, kNone, 0xFE88}, {0x0627, kNone, kNone, 0xFE8E}, {0x0629, kNone, kNone, 0xFE94},
    {0x062F, kNone, kNone, 0xFEAA}, {0x0630, kNone, kNone, 0xFEAC}, {0x0631, kNone, kNone, 0xFEAE},
    {0x0632, kNone, kNone, 0xFEB0}, {0x0648, kNone, kNone, 0xFEEE}, {0x0698, kNone, kNone, 0xFB8B},
    {0xFEF5, kNone, kNone, 0xFEF6}, {0xFEF7, kNone, kNone, 0xFEF8}, {0xFEF9, kNone, kNone, 0xFEFA},
    {0xFEFB, kNone, kNone, 0xFEFC},
    {0x0640, 0x0640, kNone, 0x0640},
    {0x0649, 0x0649, 0x0649, 0xFEF0},
};

const char32_t kPunctuation[] = U".,<>(){}[]~`!@#$%^&*?\"':;\\";

// Marks in this range are lifted out before joining is judged, so a mark between two letters does
// not break their connection.
bool isVowel(char32_t c)
{
    return c >= 0x064B && c <= 0x065F;
}

// The presentation-form blocks are included because reordering sees text that has already been
// shaped.
bool isRtl(char32_t c)
{
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

bool isPunctuation(char32_t c)
{
    for (const char32_t *p = kPunctuation; *p; ++p) {
        if (*p == c)
            return true;
    }
    return false;
}

// Null means the character has no row and so does not join. The pointer stays valid because
// inserting into a std::map does not move its nodes.
const ShapingEngine::Glyph *formsOf(char32_t c)
{
    const auto it = ShapingEngine::glyphs.find(int(c));
    return it == ShapingEngine::glyphs.end() ? nullptr : &it->second;
}

bool hasInitial(const ShapingEngine::Glyph *g)
{
    return g && g->initial != kNone;
}

void reverseSpan(std::u32string &text, std::size_t first, std::size_t last)
{
    // Spaces at the front of the run stay where they are.
    while (first <= last && first < text.size() && text[first] == U' ')
        ++first;
    if (first < last)
        std::reverse(text.begin() + std::ptrdiff_t(first), text.begin() + std::ptrdiff_t(last) + 1);
}

} // namespace

void ShapingEngine::Glyph::init_arabic()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (const FormRow &row : kForms)
            glyphs.try_emplace(int(row.letter), Glyph{row.initial, row.medial, row.final});
    });
}

// Replaces just the first match and reports whether there was one, so render_ref can loop until
// none is left. That loop ends because no ligature contains the pair it replaces.
bool ShapingEngine::Helper::wreplace(std::u32string &text, const std::u32string &from, const std::u32string &to)
{
    const std::size_t at = text.find(from);
    if (at == std::u32string::npos)
        return false;
    text.replace(at, from.size(), to);
    return true;
}

// Encodes as UTF-8: U+0628 gives D8 A8 and U+FE91 gives EF BA 91. Surrogates and values above
// 0x10FFFF have no valid encoding, so they become U+FFFD.
std::string ShapingEngine::Helper::narrow(const std::u32string &text)
{
    std::string out;
    out.reserve(text.size() * 2);
    for (char32_t c : text) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = 0xFFFD;
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string ShapingEngine::render(std::u32string text, bool punctuationInRuns)
{
    render_ref(text, punctuationInRuns);
    return Helper::narrow(text);
}

void ShapingEngine::render_ref(std::u32string &text, bool punctuationInRuns)
{
    Glyph::init_arabic();
    static const std::pair<std::u32string, std::u32string> kLigatures[] = {
        {U"\u0644\u0627", U"\uFEFB"},
        {U"\u0644\u0623", U"\uFEF7"},
        {U"\u0644\u0625", U"\uFEF9"},
        {U"\u0644\u0622", U"\uFEF5"},
    };
    // Has to run before shaping: the ligatures have their own rows in kForms and are shaped there
    // as single letters. A vowel mark between lam and alef keeps the pair apart, as the match
    // needs them adjacent.
    for (const auto &[pair, ligature] : kLigatures) {
        while (Helper::wreplace(text, pair, ligature)) {
        }
    }
    shape_glyphs(text);
    reorder_glyphs(text, punctuationInRuns);
}

void ShapingEngine::shape_glyphs(std::u32string &text)
{
    Glyph::init_arabic();
    std::vector<vowel_index> vowels;
    std::u32string bare;
    bare.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isVowel(text[i]))
            vowels.push_back({int(i), text[i]});
        else
            bare += text[i];
    }
    // Neighbours are looked up in this unshaped copy, because bare is overwritten as the loop goes
    // and a shaped form such as 0xFE91 has no row.
    const std::u32string source = bare;
    const std::size_t n = source.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Glyph *c = formsOf(source[i]);
        if (!c)
            continue;
        const Glyph *p = i > 0 ? formsOf(source[i - 1]) : nullptr;
        // Having a row is enough here, since even a letter without an initial form can connect to
        // the one before it.
        const bool nextJoins = i + 1 < n && formsOf(source[i + 1]);
        char32_t &out = bare[i];
        if (i == 0) {
            if (c->initial != kNone && nextJoins)
                out = c->initial;
        } else if (i == n - 1) {
            if (c->final != kNone && hasInitial(p))
                out = c->final;
        } else if (c->medial != kNone) {
            // Inside the text: three 0x0628 in a row become 0xFE91, 0xFE92, 0xFE90. With no
            // joining neighbour on either side the letter keeps its base code.
            if (hasInitial(p))
                out = nextJoins ? c->medial : c->final;
            else if (nextJoins)
                out = c->initial;
        } else if (c->final != kNone && hasInitial(p)) {
            out = c->final;
        } else if (c->initial != kNone && nextJoins) {
            out = c->initial;
        }
    }
    // Positions count from the original text, marks included, so inserting in ascending order puts
    // each mark back at its old index.
    for (const vowel_index &v : vowels)
        bare.insert(std::min<std::size_t>(std::size_t(v.position), bare.size()), 1, v.vowel);
    text = bare;
}

// A digit or Latin letter ends a run. Punctuation does too, unless punctuationInRuns is set; then
// it can even start one.
void ShapingEngine::reorder_glyphs(std::u32string &text, bool punctuationInRuns)
{
    bool open = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        const bool opens = isRtl(c) || (punctuationInRuns && isPunctuation(c));
        if (opens) {
            if (!open) {
                open = true;
                start = i;
            }
        } else if (c == U' ') {
            // a space continues an open run and opens none
        } else if (open) {
            // Spaces after the run are trimmed off, so they stay between it and the text that
            // follows instead of moving to its front.
            std::size_t last = i;
            while (last > start && text[last - 1] == U' ')
                --last;
            if (last > start)
                reverseSpan(text, start, last - 1);
            open = false;
        }
    }
    if (open && !text.empty())
        reverseSpan(text, start, text.size() - 1);
}
