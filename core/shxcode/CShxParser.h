#pragma once

#include "shxcode/CShxFileMapping.h"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

class IGlyphCallback;

// Work left to a whole text, shared by the fonts that draw it: a glyph that would pass it draws
// nothing, and so do the glyphs after it.
struct ShxTextBudget
{
    std::size_t left = 0;
    bool cut = false; // a glyph was left out for want of budget
};

enum ShxType { REGFONT = 0, UNIFONT = 1, BIGFONT = 2, SHAPEFONT = 3, UNKNOWN = 4 };

// First and last lead byte of a big font's two-byte codes, both inclusive.
struct EscapeRange
{
    unsigned char start = 0;
    unsigned char end = 0;
};

// Interpreter of one SHX file (shapes file, unifont or big font). The file is outside input: every
// read stays inside the mapping, and a damaged glyph draws what its sound bytes say, or nothing.
// Pen position, scale and stack are open to the text drawer, which sets them before a string.
class CShxParser
{
public:
    CShxParser() = default;
    ~CShxParser();
    CShxParser(const CShxParser &) = delete;
    CShxParser &operator=(const CShxParser &) = delete;

    // Loads a file (UTF-8 path; null or empty: none). Callers ignore the result (0 with a font).
    int Init(const char *path);
    void Cleanup();
    // Runs the glyph of the code from the current pen position; a null callback only moves the pen.
    void ParseGlyph(IGlyphCallback *cb, int code);
    void ParseOneCode(IGlyphCallback *cb, const unsigned char *&cursor, int &remaining);
    // One bulge segment; false at the (0, 0) terminator.
    bool Case_Code_C(IGlyphCallback *cb, const unsigned char *&cursor, int &remaining);
    bool IsEscapeChar(unsigned char b) const;
    bool hasGlyph(int code) const;

    // Subshape nesting deeper than this draws nothing further: a glyph may reach itself.
    static constexpr int kMaxSubshapeDepth = 10;
    // Scales past this (font units to caller units) come only from damaged glyphs.
    static constexpr double kMaxScale = 1e9;
    // Positions pushed by code 5 beyond this many values are not kept.
    static constexpr std::size_t kMaxStack = 4096;
    // Commands and arc points one glyph may expand to through its subshapes: a glyph that calls
    // itself or others several times grows exponentially with the depth. One past it draws nothing.
    static constexpr std::size_t kMaxGlyphWork = 1u << 18;

    // Null: each glyph is bound by kMaxGlyphWork alone.
    ShxTextBudget *m_textBudget = nullptr;

    double m_TextHeight = 1.0;
    unsigned int m_Below = 0;
    unsigned int m_Above = 0;
    double m_Scale = 1.0;
    ShxType m_Type = UNKNOWN;
    std::vector<EscapeRange> m_EscapeRanges;
    bool m_PenDown = true;
    double m_PenX = 0;
    double m_PenY = 0;
    std::deque<double> m_PosStack;
    const unsigned char *m_pData = nullptr;
    const unsigned char *m_pDataEnd = nullptr;
    const unsigned char *m_pIndex = nullptr;
    int m_nShapes = 0;
    std::string m_FileName;

private:
    void readHeader();
    void buildIndex(CShxFileMapping::GlyphIndex &index) const;
    void parseGlyph(IGlyphCallback *cb, int code, int depth);
    void parseCode(IGlyphCallback *cb, const unsigned char *&cursor, int &remaining, int depth);
    void emitArc(IGlyphCallback *cb, double cx, double cy, double r, double start, double sweep);
    void restart(IGlyphCallback *cb, double x, double y);

    const CShxFileMapping::GlyphIndex *m_index = nullptr;
    bool m_broken = false; // the glyph in progress met a command that cannot be drawn
    std::size_t m_work = 0; // commands and arc points of the glyph in progress
    std::size_t m_workLimit = kMaxGlyphWork; // of the glyph in progress
};
