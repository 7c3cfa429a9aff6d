/*
 * Turns the bytes of a font file into pen strokes. Init maps the file, reads its header to learn
 * the kind of font and takes the code table, which buildIndex fills once per mapping. ParseGlyph
 * looks a code up there and runs its commands through parseCode, which moves the pen and goes back
 * to parseGlyph for subshapes. That whole recursion shares m_work and m_broken, so a level deep
 * inside can stop the glyph. Pen, scale and position stack carry over from one glyph to the next.
 */
#include "shxcode/CShxParser.h"

#include "shxcode/IGlyphCallback.h"

#include <QtGlobal>

#include <cctype>
#include <cmath>
#include <cstring>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Steps for the low four bits of a vector command, counter-clockwise from east. They lie on a
// square, not on a circle: length 3 along a diagonal moves 3 in x and 3 in y.
const double kDirection[16][2] = {
    {1, 0}, {1, 0.5}, {1, 1}, {0.5, 1}, {0, 1}, {-0.5, 1}, {-1, 1}, {-1, 0.5},
    {-1, 0}, {-1, -0.5}, {-1, -1}, {-0.5, -1}, {0, -1}, {0.5, -1}, {1, -1}, {1, -0.5},
};

// Bounded little-endian reads of the mapped file.
struct Bytes
{
    const unsigned char *begin;
    const unsigned char *end;

    std::size_t size() const { return std::size_t(end - begin); }
    // Subtracting offset from size() instead of adding n to it keeps a huge offset from wrapping
    // around. The readers below check nothing, so callers ask has first or bound the offset
    // themselves.
    bool has(std::size_t offset, std::size_t n) const { return begin && offset <= size() && n <= size() - offset; }
    unsigned u8(std::size_t offset) const { return begin[offset]; }
    unsigned u16(std::size_t offset) const { return begin[offset] | (unsigned(begin[offset + 1]) << 8); }
    std::uint32_t u32(std::size_t offset) const
    {
        return std::uint32_t(u16(offset)) | (std::uint32_t(u16(offset + 2)) << 16);
    }
    // Offset just past the NUL that ends the text at offset, or size() + 1 when there is none.
    std::size_t pastNul(std::size_t offset, std::size_t limit) const
    {
        limit = std::min(limit, size());
        for (std::size_t i = offset; i < limit; ++i) {
            if (begin[i] == 0)
                return i + 1;
        }
        // This value lies past the end of the file, so the callers' own bound checks reject it
        // without a special case.
        return size() + 1;
    }
};

// Compares the signature at byte 11 without regard to letter case. Only the file's byte is folded,
// so word must be given in lower case.
bool wordAt(const Bytes &b, const char *word)
{
    const std::size_t n = std::strlen(word);
    if (!b.has(11, n))
        return false;
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char c = b.begin[11 + i];
        if (c == 0 || std::tolower(c) != word[i])
            return false;
    }
    return true;
}

// Moves cursor and remaining together, so remaining stays the number of bytes left in the
// definition. When it returns false, neither has changed.
bool take(const unsigned char *&cursor, int &remaining, unsigned &out)
{
    if (remaining <= 0)
        return false;
    out = *cursor++;
    --remaining;
    return true;
}

bool takeSigned(const unsigned char *&cursor, int &remaining, int &out)
{
    unsigned b = 0;
    if (!take(cursor, remaining, b))
        return false;
    // Bytes from 128 up are negative steps: 0xFF gives -1 and 0x80 gives -128.
    out = int(static_cast<signed char>(b));
    return true;
}

// One point per 15 degrees or part of it; the allowance keeps exact multiples (also those
// computed in single precision) exact.
int arcPoints(double sweep)
{
    // A quarter turn gives 6 points and 100 degrees gives ceil(6.67) = 7; a sweep of 0 gives none.
    return int(std::ceil(std::abs(sweep) * 12.0 / kPi - 1e-5));
}

} // namespace

CShxParser::~CShxParser()
{
    Cleanup();
}

// Gives the mapping back and drops the pointers into it. The empty file name marks that nothing is
// held, so a second call releases nothing. m_Type keeps its value; the null m_index is what stops
// ParseGlyph from drawing.
void CShxParser::Cleanup()
{
    if (!m_FileName.empty())
        CShxFileMapping::Release(m_FileName);
    m_FileName.clear();
    m_pData = nullptr;
    m_pDataEnd = nullptr;
    m_index = nullptr;
}

int CShxParser::Init(const char *path)
{
    m_TextHeight = 1.0;
    m_Scale = 1.0;
    m_Below = 0;
    m_Above = 0;
    m_PenDown = true;
    m_PenX = 0;
    m_PenY = 0;
    m_pIndex = nullptr;
    m_nShapes = 0;
    m_Type = UNKNOWN;
    m_EscapeRanges.clear();
    m_index = nullptr;

    // The old file is released only after the new one is acquired. Loading the same path again
    // thus keeps its holder count above zero, and the file is not unmapped and mapped anew.
    const std::string previous = m_FileName;
    CShxFileMapping *mapping = nullptr;
    if (path && *path)
        mapping = CShxFileMapping::AddRef(path);
    if (mapping) {
        m_pData = mapping->m_pBegin;
        m_pDataEnd = mapping->m_pEnd;
        m_FileName = path;
    } else {
        m_pData = nullptr;
        m_pDataEnd = nullptr;
        m_FileName.clear();
    }
    if (!previous.empty())
        CShxFileMapping::Release(previous);
    if (!mapping)
        return -1;

    // readHeader must come first, because buildIndex works from the m_Type, m_pIndex and m_nShapes
    // it sets. The table belongs to the mapping, so m_index is valid while this parser holds its
    // reference.
    readHeader();
    if (m_Type != UNKNOWN)
        m_index = &mapping->glyphIndex([this](CShxFileMapping::GlyphIndex &index) { buildIndex(index); });
    return 0;
}

// Finds the kind of font, the start of its code table and the two heights. m_Type is set only when
// the fields that lead to the table could be read, so a file cut short before them stays UNKNOWN
// and draws nothing.
void CShxParser::readHeader()
{
    const Bytes b{m_pData, m_pDataEnd};
    if (wordAt(b, "unifont")) {
        if (!b.has(25, 2))
            return;
        m_nShapes = int(b.u16(25));
        const std::size_t above = b.pastNul(31, b.size());
        if (!b.has(above, 2))
            return;
        m_Above = b.u8(above);
        m_Below = b.u8(above + 1);
        // ParseGlyph draws nothing while m_Above is 0, so the other height stands in for a missing
        // one.
        if (m_Above == 0)
            m_Above = m_Below;
        // The table starts 6 bytes past the first height; min keeps the pointer inside the mapping
        // when the file ends sooner.
        m_pIndex = m_pData + std::min(above + 6, b.size());
        m_Type = UNIFONT;
    } else if (wordAt(b, "bigfont")) {
        if (!b.has(27, 4))
            return;
        m_nShapes = int(b.u16(27));
        const std::size_t ranges = b.u16(29);
        // A range takes 4 bytes, of which the first and the third are used: range 0 has its start
        // at byte 31 and its end at byte 33.
        for (std::size_t i = 0; i < ranges && b.has(31 + 4 * i, 4); ++i)
            m_EscapeRanges.push_back({static_cast<unsigned char>(b.u8(31 + 4 * i)),
                                      static_cast<unsigned char>(b.u8(33 + 4 * i))});
        const std::size_t index = 31 + 4 * ranges;
        if (!b.has(index, 8))
            return;
        m_pIndex = m_pData + index;
        // The heights come from the definition of the table's first entry, after its
        // NUL-terminated text and further zero bytes. An offset past the end of the file leaves
        // both at 0, and the font then draws nothing.
        const std::size_t def = b.u32(index + 4);
        const std::size_t defEnd = std::min<std::size_t>(b.size(), def + b.u16(index + 2));
        std::size_t p = b.pastNul(def, defEnd);
        while (p < defEnd && b.u8(p) == 0)
            ++p;
        if (p < defEnd)
            m_Above = b.u8(p);
        if (p + 1 < defEnd)
            m_Below = b.u8(p + 1);
        m_Type = BIGFONT;
    } else if (wordAt(b, "shapes")) {
        if (!b.has(28, 2))
            return;
        m_nShapes = int(b.u16(28));
        m_pIndex = m_pData + std::min<std::size_t>(30, b.size());
        m_Type = SHAPEFONT;
        // The heights stand in the definition of code 0, expected as the first entry. Without it
        // m_Above takes 4, since ParseGlyph refuses a font whose m_Above is 0.
        if (!b.has(30, 4) || b.u16(30) != 0) {
            m_Above = 4;
            return;
        }
        // Definitions follow the 4-byte entries without a gap. With 10 shapes the first one starts
        // at 30 + 40 = 70; if it is 12 bytes long, the heights are looked for from byte 78 to 81,
        // past leading zeros.
        const std::size_t def = 30 + 4 * std::size_t(m_nShapes);
        const std::size_t len = b.u16(32);
        const std::size_t defEnd = std::min(b.size(), def + len);
        std::size_t p = len >= 4 ? def + len - 4 : def;
        while (p < defEnd && b.u8(p) == 0)
            ++p;
        if (p < defEnd)
            m_Above = b.u8(p);
        if (p + 1 < defEnd)
            m_Below = b.u8(p + 1);
    }
}

// Maps each code to the place of its definition. Offsets and lengths are stored as the file gives
// them; ParseGlyph and parseGlyph compare them with the file size at each use.
void CShxParser::buildIndex(CShxFileMapping::GlyphIndex &index) const
{
    const Bytes b{m_pData, m_pDataEnd};
    const std::size_t start = std::size_t(m_pIndex - m_pData);
    const std::size_t n = std::size_t(std::max(0, m_nShapes));
    index.reserve(n);
    // The first entry of a code wins, as a scan from the front would find it.
    switch (m_Type) {
    case REGFONT:
    case SHAPEFONT: {
        // These tables hold lengths only, so offsets are a running sum. With the table at 30 and 3
        // entries, definitions start at 42; lengths 10 and 5 put the second at 52 and the third at
        // 57.
        std::size_t def = start + 4 * n;
        for (std::size_t i = 0; i < n && b.has(start + 4 * i, 4); ++i) {
            const unsigned len = b.u16(start + 4 * i + 2);
            if (def <= 0xFFFFFFFFu)
                index.try_emplace(std::uint16_t(b.u16(start + 4 * i)), CShxFileMapping::Definition{std::uint32_t(def), len});
            def += len;
        }
        break;
    }
    case UNIFONT: {
        // Here a definition follows its own 4-byte head of code and length, so an entry is reached
        // only by stepping over those before it.
        std::size_t p = start;
        for (std::size_t i = 0; i < n && b.has(p, 4); ++i) {
            const unsigned len = b.u16(p + 2);
            index.try_emplace(std::uint16_t(b.u16(p)), CShxFileMapping::Definition{std::uint32_t(p + 4), len});
            p += 4 + len;
        }
        break;
    }
    case BIGFONT:
        // An entry holds code, length and absolute offset, so the definitions may lie in any
        // order.
        for (std::size_t i = 0; i < n && b.has(start + 8 * i, 8); ++i) {
            const std::size_t e = start + 8 * i;
            index.try_emplace(std::uint16_t(b.u16(e)), CShxFileMapping::Definition{b.u32(e + 4), b.u16(e + 2)});
        }
        break;
    case UNKNOWN:
        break;
    }
}

bool CShxParser::IsEscapeChar(unsigned char b) const
{
    for (const EscapeRange &r : m_EscapeRanges) {
        if (r.start <= b && b <= r.end)
            return true;
    }
    return false;
}

bool CShxParser::hasGlyph(int code) const
{
    return m_index && m_index->count(std::uint16_t(code)) > 0;
}

void CShxParser::ParseGlyph(IGlyphCallback *cb, int code)
{
    if (m_Type == UNKNOWN || m_Above == 0 || !m_index)
        return;
    // The lookup sees only the low 16 bits, so the range test after it is what keeps 0x10041 from
    // drawing glyph 0x41.
    const auto it = m_index->find(std::uint16_t(code));
    if (code < 0 || code > 0xFFFF || it == m_index->end())
        return;
    const std::size_t size = std::size_t(m_pDataEnd - m_pData);
    const std::size_t start = it->second.offset;
    if (start >= size)
        return;
    // The limit is the smaller of the glyph's own bound and what the text has left. Further down,
    // an m_workLimit below kMaxGlyphWork tells that the text's budget was the tighter one.
    m_workLimit = kMaxGlyphWork;
    if (m_textBudget) {
        if (m_textBudget->left == 0) {
            m_textBudget->cut = true;
            return;
        }
        m_workLimit = std::min(m_workLimit, m_textBudget->left);
    }
    // A glyph holding a command that cannot be drawn (scale divided by 0 or grown past any size)
    // draws nothing: a dry run finds out first, then the state is put back.
    const std::size_t span = std::min<std::size_t>(it->second.length, size - start);
    // 3, 4 and 7 are the scale and subshape commands. The search may also hit an operand of that
    // value, which costs only a needless dry run.
    if (std::memchr(m_pData + start, 3, span) || std::memchr(m_pData + start, 4, span)
        || std::memchr(m_pData + start, 7, span)) {
        const bool pen = m_PenDown;
        const double x = m_PenX;
        const double y = m_PenY;
        const double scale = m_Scale;
        const std::deque<double> stack = m_PosStack;
        m_broken = false;
        m_work = 0;
        parseGlyph(nullptr, code, 0);
        const bool broken = m_broken;
        m_broken = false;
        m_PenDown = pen;
        m_PenX = x;
        m_PenY = y;
        m_Scale = scale;
        m_PosStack = stack;
        // A refused glyph takes nothing from the text's budget, but the cut is recorded when that
        // budget was the limit in force.
        if (broken) {
            if (m_textBudget && m_workLimit < kMaxGlyphWork)
                m_textBudget->cut = true;
            return;
        }
    }
    m_broken = false;
    m_work = 0;
    parseGlyph(cb, code, 0);
    if (m_textBudget) {
        // A glyph stopped by the text's budget rather than its own bound is a text cut short.
        if (m_broken && m_workLimit < kMaxGlyphWork)
            m_textBudget->cut = true;
        // Only the real run is charged, as m_work was reset after the dry run. The last arc may
        // carry m_work past the limit, so min keeps the unsigned budget from wrapping.
        m_textBudget->left -= std::min(m_textBudget->left, m_work);
    }
    m_broken = false;
}

// Runs one definition: a NUL-terminated name, then commands up to its last byte. Position, scale
// and stack are shared with the calling glyph, which goes on from where the subshape left the pen.
void CShxParser::parseGlyph(IGlyphCallback *cb, int code, int depth)
{
    if (depth > kMaxSubshapeDepth || !m_index)
        return;
    const auto it = m_index->find(std::uint16_t(code));
    if (it == m_index->end())
        return;
    const std::size_t size = std::size_t(m_pDataEnd - m_pData);
    const std::size_t start = it->second.offset;
    if (start >= size)
        return;
    const std::size_t available = std::min<std::size_t>(it->second.length, size - start);
    const Bytes b{m_pData, m_pDataEnd};
    const std::size_t shapeBytes = b.pastNul(start, start + available);
    if (shapeBytes > start + available)
        return; // the name runs past the definition
    int remaining = int(start + available - shapeBytes);
    const unsigned char *cursor = m_pData + shapeBytes;
    // Subshapes also start with the pen down, whatever the outer glyph had set.
    m_PenDown = true;
    while (remaining > 0 && !m_broken)
        parseCode(cb, cursor, remaining, depth);
}

void CShxParser::ParseOneCode(IGlyphCallback *cb, const unsigned char *&cursor, int &remaining)
{
    parseCode(cb, cursor, remaining, 0);
}

// Ends the stroke in progress and opens another at (x, y). Pen-up moves, position pops and arcs
// come through here; vectors after an arc continue the arc's polyline.
void CShxParser::restart(IGlyphCallback *cb, double x, double y)
{
    if (!cb)
        return;
    cb->glEnd();
    cb->glBegin(1);
    cb->glVertex2d(x, y);
}

// Draws an arc as n chords; angles are in radians and a negative sweep turns clockwise. The points
// are charged before output, so an arc that passes the limit adds none. The pen is not moved here:
// callers set it to the arc's end.
void CShxParser::emitArc(IGlyphCallback *cb, double cx, double cy, double r, double start, double sweep)
{
    const int n = arcPoints(sweep);
    m_work += std::size_t(n);
    if (m_work > m_workLimit)
        m_broken = true;
    if (!cb || m_broken)
        return;
    restart(cb, cx + r * std::cos(start), cy + r * std::sin(start));
    for (int k = 1; k <= n; ++k) {
        const double a = start + k * sweep / n;
        cb->glVertex2d(cx + r * std::cos(a), cy + r * std::sin(a));
    }
}

// Carries out one command. With a null callback it still consumes the operands and moves the pen,
// which the dry run and code 14 depend on. Setting remaining to 0 is how a command ends the loop
// in parseGlyph.
void CShxParser::parseCode(IGlyphCallback *cb, const unsigned char *&cursor, int &remaining, int depth)
{
    unsigned op = 0;
    if (!take(cursor, remaining, op))
        return;
    if (++m_work > m_workLimit) {
        m_broken = true;
        remaining = 0;
        return;
    }
    // An operand missing at the end of the definition ends the glyph there.
    const auto truncated = [&remaining] { remaining = 0; };
    const auto moveBy = [&](double dx, double dy) {
        m_PenX += dx;
        m_PenY += dy;
        if (!cb)
            return;
        if (m_PenDown)
            cb->glVertex2d(m_PenX, m_PenY);
        else
            restart(cb, m_PenX, m_PenY);
    };

    switch (op) {
    case 0:
    case 15:
        return;
    case 1:
        m_PenDown = true;
        return;
    case 2:
        m_PenDown = false;
        return;
    case 3: {
        unsigned n = 0;
        if (!take(cursor, remaining, n))
            return truncated();
        if (n == 0) {
            m_broken = true;
            remaining = 0;
            return;
        }
        m_Scale /= n;
        return;
    }
    case 4: {
        unsigned n = 0;
        if (!take(cursor, remaining, n))
            return truncated();
        // Repeated growth would leave every coordinate infinite: such a glyph draws nothing.
        if (m_Scale * n > kMaxScale) {
            m_broken = true;
            remaining = 0;
            return;
        }
        m_Scale *= n;
        return;
    }
    case 5:
        // A push stores x and then y, and one that does not fit is dropped whole, so the stack
        // holds complete pairs.
        if (m_PosStack.size() + 2 <= kMaxStack) {
            m_PosStack.push_back(m_PenX);
            m_PosStack.push_back(m_PenY);
        }
        return;
    case 6:
        // A pop without a saved position leaves the pen where it is. Otherwise the pen jumps back
        // and a new stroke starts, so no line is drawn to the restored point.
        if (m_PosStack.size() >= 2) {
            m_PenY = m_PosStack.back();
            m_PosStack.pop_back();
            m_PenX = m_PosStack.back();
            m_PosStack.pop_back();
            restart(cb, m_PenX, m_PenY);
        }
        return;
    case 7: {
        unsigned hi = 0;
        if (!take(cursor, remaining, hi))
            return truncated();
        int code = int(hi);
        // A unifont names a subshape by two bytes, high byte first, unlike the little-endian
        // table: 0x01 0x41 means code 0x141.
        if (m_Type == UNIFONT) {
            unsigned lo = 0;
            if (!take(cursor, remaining, lo))
                return truncated();
            code = int(hi << 8 | lo);
        }
        parseGlyph(cb, code, depth + 1);
        return;
    }
    case 8: {
        int dx = 0, dy = 0;
        if (!takeSigned(cursor, remaining, dx) || !takeSigned(cursor, remaining, dy))
            return truncated();
        // A zero step adds no point here; in code 9 below the same pair ends the list.
        if (dx != 0 || dy != 0)
            moveBy(m_Scale * dx, m_Scale * dy);
        return;
    }
    case 9:
        for (;;) {
            int dx = 0, dy = 0;
            if (!takeSigned(cursor, remaining, dx) || !takeSigned(cursor, remaining, dy))
                return truncated();
            if (dx == 0 && dy == 0)
                return;
            moveBy(m_Scale * dx, m_Scale * dy);
        }
    case 10: {
        unsigned radius = 0, oct = 0;
        if (!take(cursor, remaining, radius) || !take(cursor, remaining, oct))
            return truncated();
        // Radius 10 with 0x12 starts at octant 1 (45 degrees) and runs two octants to 135; 0x92
        // runs clockwise to -45. A count of 0 is a full circle. The pen stands on the arc's start,
        // so the centre lies one radius back along a0.
        const int s = int(oct >> 4) & 7;
        int c = int(oct & 7);
        if (oct & 0x80)
            c = -c;
        const double r = radius * m_Scale;
        const double a0 = s * kPi / 4;
        const double cx = m_PenX - r * std::cos(a0);
        const double cy = m_PenY - r * std::sin(a0);
        const double sweep = c == 0 ? 2 * kPi : c * kPi / 4;
        emitArc(cb, cx, cy, r, a0, sweep);
        const double a1 = (s + c) * kPi / 4;
        m_PenX = cx + r * std::cos(a1);
        m_PenY = cy + r * std::sin(a1);
        return;
    }
    case 11: {
        unsigned startOff = 0, endOff = 0, hi = 0, lo = 0, oct = 0;
        if (!take(cursor, remaining, startOff) || !take(cursor, remaining, endOff) || !take(cursor, remaining, hi)
            || !take(cursor, remaining, lo) || !take(cursor, remaining, oct))
            return truncated();
        const int s = int(oct >> 4) & 7;
        int n = int(oct & 7);
        if (n == 0)
            n = 8;
        const double d = (oct & 0x80) ? -1.0 : 1.0;
        const double r = (hi * 256.0 + lo) * m_Scale;
        // Offsets are 256ths of an octant. With oct 0x12, start 128 and end 64 the arc starts at
        // 67.5 degrees and sweeps 45 * (1 - 0.25) = 33.75, ending at 101.25. With an end offset of
        // 0 the last octant counts in full: 45 * 1.5 = 67.5, ending at 135.
        const double a0 = kPi / 4 * (s + d * startOff / 256.0);
        const double sweep = endOff != 0 ? kPi / 4 * d * ((double(endOff) - startOff) / 256.0 + n - 1)
                                         : kPi / 4 * d * (n - startOff / 256.0);
        const double cx = m_PenX - r * std::cos(a0);
        const double cy = m_PenY - r * std::sin(a0);
        emitArc(cb, cx, cy, r, a0, sweep);
        m_PenX = cx + r * std::cos(a0 + sweep);
        m_PenY = cy + r * std::sin(a0 + sweep);
        return;
    }
    case 12:
        Case_Code_C(cb, cursor, remaining);
        return;
    case 13:
        while (remaining > 0 && Case_Code_C(cb, cursor, remaining)) {
        }
        return;
    // Passes over the next command by running it without a callback, which consumes its operands
    // however many there are, and then puts the pen back.
    case 14: {
        const bool pen = m_PenDown;
        const double x = m_PenX;
        const double y = m_PenY;
        parseCode(nullptr, cursor, remaining, depth);
        m_PenDown = pen;
        m_PenX = x;
        m_PenY = y;
        return;
    }
    default: {
        // The high four bits are the length and the low four the direction: 0x34 moves 3 up, and
        // 0x31 moves 3 right and 1.5 up.
        const int length = int(op >> 4);
        const double *v = kDirection[op & 15];
        moveBy(length * m_Scale * v[0], length * m_Scale * v[1]);
        return;
    }
    }
}

// Draws one step with a bulge, where 0 is a straight line, 127 a half circle and the sign gives
// the turning direction. A missing operand also returns false, with remaining set to 0, so the
// loop of code 13 and the glyph both end.
bool CShxParser::Case_Code_C(IGlyphCallback *cb, const unsigned char *&cursor, int &remaining)
{
    int dx = 0, dy = 0;
    if (!takeSigned(cursor, remaining, dx) || !takeSigned(cursor, remaining, dy)) {
        remaining = 0;
        return false;
    }
    if (dx == 0 && dy == 0)
        return false;
    int bulge = 0;
    if (!takeSigned(cursor, remaining, bulge)) {
        remaining = 0;
        return false;
    }
    const double x0 = m_PenX;
    const double y0 = m_PenY;
    const double Dx = m_Scale * dx;
    const double Dy = m_Scale * dy;
    const double x1 = x0 + Dx;
    const double y1 = y0 + Dy;
    // The pen takes the end point before anything is drawn, so a run without a callback ends at
    // the same place.
    m_PenX = x1;
    m_PenY = y1;
    if (!cb)
        return true;
    const double L = std::sqrt(Dx * Dx + Dy * Dy);
    const double h = bulge * (L / 2) / 127.0;
    // Without a rise there is no finite radius, so a flat or tiny step becomes a plain point of
    // the current stroke.
    if (h == 0 || (std::abs(Dx) <= 0.001 && std::abs(Dy) <= 0.001)) {
        cb->glVertex2d(x1, y1);
        return true;
    }
    // The step (10, 0) with bulge 127 at scale 1 has L = 10 and h = 5, so r = 100 / 40 + 2.5 = 5
    // and k = 0: the centre is the middle of the chord. A smaller bulge moves it off the chord at
    // right angles, to the side given by the sign.
    const double r = L * L / (8 * std::abs(h)) + std::abs(h) / 2;
    const double k = h > 0 ? (h - r) / L : (h + r) / L;
    const double cx = (x0 + x1) / 2 + k * Dy;
    const double cy = (y0 + y1) / 2 - k * Dx;
    const float t0 = std::atan2(float(y0 - cy), float(x0 - cx));
    // Rounding could push the ratio just above 1 for a half circle, and asin would then return
    // NaN.
    float sweep = 2.0f * std::asin(std::min(1.0f, float((L / 2) / r)));
    if (bulge < 0)
        sweep = -sweep;
    emitArc(cb, cx, cy, r, t0, sweep);
    return true;
}
