#pragma once

#include "shxcode/CShxParser.h"

#include <QString>

class IGlyphCallback;

enum TextLayout { HORIZONTAL = 0, VERTICAL = 2 };

// Draws a string in a regular SHX font (single-byte codes) and a big font (two-byte codes) into a
// glyph callback, advancing the pen between glyphs by the layout and kerning. Coordinates are the
// caller's units with y up. The kerning step needs the callback's stroke in progress, which only a
// WidthGlyphCallback exposes; with any other callback kerning moves the pen only.
class CRegBigFontShxParser
{
public:
    CRegBigFontShxParser();
    CRegBigFontShxParser(const CRegBigFontShxParser &) = delete;
    CRegBigFontShxParser &operator=(const CRegBigFontShxParser &) = delete;

    void Init(const char *regularFont, const char *bigFont);
    void setLayout(TextLayout layout);
    void setHKerning(double kerning) { m_HKerning = kerning; }
    void setVKerning(double kerning) { m_VKerning = kerning; }
    // Commands and arc points every string drawn from now on may take together, over both fonts;
    // textCut tells whether a glyph was left out since.
    void setTextBudget(std::size_t work);
    bool textCut() const { return m_budget.cut; }
    std::size_t textBudgetLeft() const { return m_budget.left; }
    // Enough for a few thousand characters of a detailed font.
    static constexpr std::size_t kMaxTextWork = std::size_t(1) << 20;
    // Every UTF-16 unit as a big-font code.
    void DrawText(IGlyphCallback *cb, const QString &text, double x, double y);
    // A NUL-terminated byte string; with mode 0 or 2 a byte in the big font's escape ranges starts
    // a two-byte big-font code.
    void DrawText(IGlyphCallback *cb, const char *text, double x, double y, int mode);

    CShxParser m_RegFontShx;
    CShxParser m_BigFontShx;
    TextLayout m_Layout = HORIZONTAL;
    double m_VKerning = 0;
    double m_HKerning = 0;

private:
    ShxTextBudget m_budget;
    struct Run
    {
        double x0 = 0;
        double lineY = 0;
        double baseReg = 0;
        double baseBig = 0;
    };
    Run begin(IGlyphCallback *cb, double x, double y);
    void advance(IGlyphCallback *cb, Run &run, bool big);
};
