/*
 * Draws a text with two SHX parsers, a regular and a big font, that act as one pen. DrawText calls
 * begin to place both pens and open a polyline, then has one parser draw each character and calls
 * advance, which spaces the pen and copies its state to the other parser. Both parsers charge the
 * same m_budget.
 */
#include "shxcode/CRegBigFontShxParser.h"

#include "shxcode/WidthGlyphCallback.h"

namespace {

double baseScale(const CShxParser &p)
{
    // Zero for a font without m_Above, which also makes advance leave its scale alone. A text
    // height of 10 over an m_Above of 20 gives 0.5.
    return p.m_Above ? p.m_TextHeight / p.m_Above : 0.0;
}

bool hasFont(const CShxParser &p)
{
    return p.m_Type != UNKNOWN;
}

} // namespace

CRegBigFontShxParser::CRegBigFontShxParser()
{
    setTextBudget(kMaxTextWork);
    m_RegFontShx.m_textBudget = &m_budget;
    m_BigFontShx.m_textBudget = &m_budget;
}

void CRegBigFontShxParser::setTextBudget(std::size_t work)
{
    m_budget.left = work;
    m_budget.cut = false;
}

void CRegBigFontShxParser::Init(const char *regularFont, const char *bigFont)
{
    m_RegFontShx.Init(regularFont);
    m_BigFontShx.Init(bigFont);
    if (m_BigFontShx.m_Above == 64)
        m_BigFontShx.m_Above = 6;
}

void CRegBigFontShxParser::setLayout(TextLayout layout)
{
    if (layout != 1)
        m_Layout = layout;
}

CRegBigFontShxParser::Run CRegBigFontShxParser::begin(IGlyphCallback *cb, double x, double y)
{
    Run run;
    run.x0 = m_Layout == HORIZONTAL ? x + m_HKerning : x;
    const double y0 = m_Layout == VERTICAL ? y - m_VKerning : y;
    run.lineY = y0;
    run.baseReg = baseScale(m_RegFontShx);
    run.baseBig = baseScale(m_BigFontShx);
    for (CShxParser *p : {&m_RegFontShx, &m_BigFontShx}) {
        p->m_PenX = run.x0;
        p->m_PenY = y0;
    }
    m_RegFontShx.m_Scale = run.baseReg;
    m_BigFontShx.m_Scale = run.baseBig;
    if (cb) {
        cb->glBegin(1);
        cb->glVertex2d(run.x0, y0);
    }
    return run;
}

void CRegBigFontShxParser::advance(IGlyphCallback *cb, Run &run, bool big)
{
    CShxParser &d = big ? m_BigFontShx : m_RegFontShx;
    CShxParser &o = big ? m_RegFontShx : m_BigFontShx;
    if (m_Layout == HORIZONTAL) {
        // A glyph ends with its pen-up move: the lone point left is where the next glyph starts.
        if (auto *collector = dynamic_cast<WidthGlyphCallback *>(cb)) {
            QList<QList<QPointF>> &lines = collector->polylines();
            if (!lines.isEmpty() && lines.last().size() == 1)
                lines.last().first().rx() += m_HKerning;
        }
        d.m_PenX += m_HKerning;
        // After a regular glyph the pen returns to the line; after a big one it keeps the height
        // that glyph left.
        if (!big)
            d.m_PenY = run.lineY;
    } else if (m_Layout == VERTICAL) {
        d.m_PenX = run.x0;
        // Steps from the stored line, not from the pen, so vertical movement inside glyphs does
        // not add up.
        run.lineY -= m_VKerning;
        d.m_PenY = run.lineY;
    }
    o.m_PenX = d.m_PenX;
    o.m_PenY = d.m_PenY;
    // A scale change made by a glyph of one font carries to the other; a font without a base
    // (no file) neither gives nor takes one.
    const double bd = big ? run.baseBig : run.baseReg;
    const double bo = big ? run.baseReg : run.baseBig;
    // Carried as a ratio, since the bases differ: with bases 3 and 2, a glyph that leaves its
    // scale at 6 sets the other to 2 * 6 / 3 = 4.
    if (bd != 0 && bo != 0)
        o.m_Scale = bo * d.m_Scale / bd;
    // The pen was moved here without a stroke, so a new polyline starts at its new place;
    // otherwise the next glyph would be joined to the old end.
    if (m_Layout == VERTICAL && cb && !d.m_PenDown) {
        cb->glEnd();
        cb->glBegin(1);
        cb->glVertex2d(d.m_PenX, d.m_PenY);
    }
}

void CRegBigFontShxParser::DrawText(IGlyphCallback *cb, const QString &text, double x, double y)
{
    Run run = begin(cb, x, y);
    if (hasFont(m_BigFontShx)) {
        // Goes by UTF-16 units, so a surrogate pair is looked up as two codes.
        for (const QChar u : text) {
            m_BigFontShx.ParseGlyph(cb, u.unicode());
            advance(cb, run, true);
        }
    }
    if (cb)
        cb->glEnd();
}

void CRegBigFontShxParser::DrawText(IGlyphCallback *cb, const char *text, double x, double y, int mode)
{
    Run run = begin(cb, x, y);
    const bool twoByte = hasFont(m_BigFontShx) && (mode == 0 || mode == 2);
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); p && *p;) {
        const unsigned char c = *p;
        if (twoByte && m_BigFontShx.IsEscapeChar(c)) {
            // A lead byte with no trail byte before the terminator is dropped.
            if (p[1] == 0)
                break;
            // The lead byte becomes the high half of the code: 0x81 followed by 0x40 asks for
            // 0x8140.
            m_BigFontShx.ParseGlyph(cb, c << 8 | p[1]);
            advance(cb, run, true);
            p += 2;
        } else {
            m_RegFontShx.ParseGlyph(cb, c);
            advance(cb, run, false);
            ++p;
        }
    }
    if (cb)
        cb->glEnd();
}
