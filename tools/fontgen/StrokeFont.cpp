/*
 * Reads single-line glyphs, derives a font of accented letters from them and encodes either font
 * as SHX bytes. readHershey replaces the glyphs and sets the two heights; vietnamese builds a
 * second font from them and leaves the first as it was. Both file writers put a font description
 * at code 0 and pass each glyph they keep through shapeBytes, which turns absolute points into
 * relative pen moves.
 */
#include "StrokeFont.h"

#include "shxcode/vietnamShxMapTab.h"

#include <QFile>
#include <QRect>

#include <algorithm>
#include <cstdlib>

using Stroke = QList<QPoint>;

namespace {

// A box around one point is 1 x 1 to QRect, so isNull holds only until the first point is taken.
// top() is the smallest y and bottom() the largest, so for the y-up glyphs of a finished font
// bottom() is the upper edge.
QRect boxOf(const Stroke &s)
{
    QRect box;
    for (const QPoint &p : s)
        box = box.isNull() ? QRect(p, p) : box.united(QRect(p, p));
    return box;
}

// Low byte first; bits above the sixteenth are dropped.
void u16(QByteArray &out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

// Code 8 carries signed bytes: longer moves go in several steps.
void move(QByteArray &out, int dx, int dy)
{
    // A move of 300 to the right becomes steps of 127, 127 and 46. A zero move writes nothing.
    while (dx != 0 || dy != 0) {
        const int sx = std::clamp(dx, -127, 127);
        const int sy = std::clamp(dy, -127, 127);
        out.append(char(8));
        out.append(char(qint8(sx)));
        out.append(char(qint8(sy)));
        dx -= sx;
        dy -= sy;
    }
}

// The codes used are 2 for pen up, 1 for pen down, 8 for a move by two signed bytes and 0 for the
// end of the shape. The pen variable must follow each move, because the next one is written
// relative to it.
QByteArray shapeBytes(const StrokeFont::Glyph &g)
{
    QByteArray out;
    QPoint pen(0, 0);
    for (const Stroke &stroke : g.strokes) {
        // A single point has no line to draw.
        if (stroke.size() < 2)
            continue;
        out.append(char(2));
        move(out, stroke.first().x() - pen.x(), stroke.first().y() - pen.y());
        pen = stroke.first();
        out.append(char(1));
        for (int i = 1; i < stroke.size(); ++i) {
            move(out, stroke.at(i).x() - pen.x(), stroke.at(i).y() - pen.y());
            pen = stroke.at(i);
        }
    }
    // The pen ends where the next glyph starts, lifted, so the layout's kerning can move it.
    out.append(char(2));
    move(out, g.advance - pen.x(), -pen.y());
    out.append(char(0));
    return out;
}

QRect boxOf(const QList<Stroke> &strokes)
{
    QRect box;
    for (const Stroke &s : strokes)
        box = box.isNull() ? boxOf(s) : box.united(boxOf(s));
    return box;
}

} // namespace

bool StrokeFont::readHershey(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    QList<QByteArray> lines = file.readAll().split('\n');
    struct Raw
    {
        int left = 0, right = 0;
        QList<Stroke> strokes; // Hershey units, y down
    };
    QList<Raw> raw;
    for (int i = 0; i < lines.size(); ++i) {
        QByteArray line = lines.at(i);
        line.replace('\r', QByteArray());
        if (line.trimmed().isEmpty())
            continue;
        bool ok = false;
        // The count includes the pair that holds the left and right edges, so a count of 1 is a
        // glyph without strokes, such as a space.
        const int pairs = line.mid(5, 3).trimmed().toInt(&ok);
        if (!ok || pairs < 1) {
            *error = QStringLiteral("line %1: no vertex count").arg(i + 1);
            return false;
        }
        // Long glyphs continue on the following lines.
        while (line.size() < 8 + 2 * pairs && i + 1 < lines.size())
            line += QByteArray(lines.at(++i)).replace('\r', QByteArray());
        if (line.size() < 8 + 2 * pairs) {
            *error = QStringLiteral("line %1: glyph cut short").arg(i + 1);
            return false;
        }
        Raw r;
        // Coordinates are characters counted from 'R': 'R' is 0 and 'M' is -5.
        r.left = line.at(8) - 'R';
        r.right = line.at(9) - 'R';
        Stroke stroke;
        for (int k = 1; k < pairs; ++k) {
            const char cx = line.at(8 + 2 * k), cy = line.at(9 + 2 * k);
            // The pair " R" is no point but a pen lift: it closes the current stroke and the next
            // pair begins a new one.
            if (cx == ' ' && cy == 'R') {
                if (!stroke.isEmpty())
                    r.strokes.append(stroke);
                stroke.clear();
                continue;
            }
            stroke << QPoint(cx - 'R', cy - 'R');
        }
        if (!stroke.isEmpty())
            r.strokes.append(stroke);
        raw.append(r);
    }
    if (raw.isEmpty()) {
        *error = QStringLiteral("no glyphs");
        return false;
    }

    // The capital H gives the baseline and the capital height.
    int baseline = 9, top = -12;
    // Glyphs have no usable code here, only their position from 32 on, which makes H entry 40. If
    // it is absent or has no strokes, the defaults 9 and -12 stay and give a capital height of 21.
    if (raw.size() > 'H' - 32) {
        const QRect h = boxOf(raw.at('H' - 32).strokes);
        if (!h.isNull()) {
            baseline = h.bottom();
            top = h.top();
        }
    }
    // The writers store the height in one byte, hence the upper limit.
    above = std::clamp(baseline - top, 1, 255);
    int lowest = baseline;
    glyphs.clear();
    for (int i = 0; i < raw.size() && 32 + i <= 126; ++i) {
        Glyph g;
        g.advance = raw.at(i).right - raw.at(i).left;
        for (const Stroke &s : raw.at(i).strokes) {
            Stroke out;
            for (const QPoint &p : s) {
                // Flips y and moves the left edge to 0: with baseline 9, a point at y = -12 lands
                // at 21 and one at 16 lands at -7.
                out << QPoint(p.x() - raw.at(i).left, baseline - p.y());
                lowest = std::max(lowest, p.y());
            }
            g.strokes.append(out);
        }
        glyphs.insert(32 + i, g);
    }
    below = std::clamp(lowest - baseline, 0, 255);
    return true;
}

QByteArray StrokeFont::shapesFile(const QByteArray &name) const
{
    struct Entry
    {
        int code;
        QByteArray definition;
    };
    QList<Entry> entries;
    // Code 0 describes the font: its name, a zero byte, the two heights, a zero for the modes and
    // the closing zero.
    entries.append({0, name + '\0' + char(above) + char(below) + char(0) + char(0)});
    for (auto it = glyphs.cbegin(); it != glyphs.cend(); ++it) {
        if (it.key() < 1 || it.key() > 255)
            continue;
        // The zero byte in front is an empty shape name; it counts towards the size written in the
        // index.
        entries.append({it.key(), QByteArray(1, '\0') + shapeBytes(it.value())});
    }
    QByteArray out("AutoCAD-86 shapes 1.0\r\n\x1a");
    u16(out, 0);
    // The map iterates in ascending order, so the last entry has the highest code, as this header
    // field needs.
    u16(out, entries.isEmpty() ? 0 : entries.last().code);
    u16(out, int(entries.size()));
    QByteArray definitions;
    for (const Entry &e : entries) {
        u16(out, e.code);
        u16(out, int(e.definition.size()));
        definitions += e.definition;
    }
    return out + definitions;
}

QByteArray StrokeFont::bigFontFile(const QByteArray &name, int firstLead, int lastLead) const
{
    QList<QPair<int, QByteArray>> entries;
    entries.append({0, name + '\0' + char(above) + char(below) + char(0) + char(0)});
    for (auto it = glyphs.cbegin(); it != glyphs.cend(); ++it) {
        if ((it.key() >> 8) >= firstLead && (it.key() >> 8) <= lastLead)
            entries.append({it.key(), QByteArray(1, '\0') + shapeBytes(it.value())});
    }
    QByteArray out("AutoCAD-86 bigfont 1.0\r\n\x1a");
    u16(out, int(entries.size()));
    u16(out, int(entries.size()));
    // One range of lead bytes follows, given by its first and last value.
    u16(out, 1);
    u16(out, firstLead);
    u16(out, lastLead);
    // Offsets count from the start of the file. With two entries, the 35 bytes written so far and
    // 16 bytes of index put the first definition at 51. Definitions must be joined in index order,
    // or the running offset no longer fits.
    quint32 offset = quint32(out.size() + 8 * entries.size());
    QByteArray definitions;
    for (const auto &[code, definition] : entries) {
        u16(out, code);
        u16(out, int(definition.size()));
        // The 32-bit offset goes out as two words, the low one first: 0x12345 is written as
        // 0x2345, then 1.
        u16(out, int(offset & 0xffff));
        u16(out, int(offset >> 16));
        offset += quint32(definition.size());
        definitions += definition;
    }
    return out + definitions;
}

namespace {

// The order matters: vietnamese takes the values before Horn as marks above the letter.
enum class Mark { Grave, Acute, Circumflex, Tilde, Breve, Hook, Horn, DotBelow, Bar, None };

// An unknown combining character gives None, which makes vietnamese leave out the whole letter.
Mark markOf(QChar c)
{
    switch (c.unicode()) {
    case 0x0300: return Mark::Grave;
    case 0x0301: return Mark::Acute;
    case 0x0302: return Mark::Circumflex;
    case 0x0303: return Mark::Tilde;
    case 0x0306: return Mark::Breve;
    case 0x0309: return Mark::Hook;
    case 0x031B: return Mark::Horn;
    case 0x0323: return Mark::DotBelow;
    default: return Mark::None;
    }
}

Stroke shifted(std::initializer_list<QPoint> points, int dx, int dy)
{
    Stroke p;
    for (const QPoint &q : points)
        p << q + QPoint(dx, dy);
    return p;
}

// A mark drawn above the height h, centred on cx; returns its strokes and raises h past it.
QList<Stroke> markAbove(Mark m, int cx, int &h)
{
    const int y = h + 2;
    QList<Stroke> s;
    switch (m) {
    case Mark::Grave: s << shifted({{1, 0}, {-2, 4}}, cx, y); break;
    case Mark::Acute: s << shifted({{-1, 0}, {2, 4}}, cx, y); break;
    case Mark::Circumflex: s << shifted({{-4, 0}, {0, 4}, {4, 0}}, cx, y); break;
    case Mark::Tilde: s << shifted({{-4, 1}, {-3, 3}, {-1, 3}, {1, 1}, {3, 1}, {4, 3}}, cx, y); break;
    case Mark::Breve: s << shifted({{-4, 4}, {-3, 2}, {-1, 1}, {1, 1}, {3, 2}, {4, 4}}, cx, y); break;
    case Mark::Hook: s << shifted({{-2, 3}, {-1, 4}, {1, 4}, {2, 3}, {1, 2}, {0, 1}, {0, 0}}, cx, y); break;
    default: return s;
    }
    // Marks can stack: with h = 21 the first mark spans 23 to 27, and the next one starts at 29.
    h = y + 4;
    return s;
}

} // namespace

StrokeFont StrokeFont::vietnamese() const
{
    StrokeFont out;
    out.above = above;
    // The dot below reaches down to y = -6, so some depth is needed even if the source font has
    // none.
    out.below = std::max(below, 7);
    // Used to tell the dot of an i from its stem. Without strokes for x, two thirds of the capital
    // height stands in.
    const int xHeight = [this] {
        const QRect x = boxOf(glyphs.value('x').strokes);
        return x.isNull() ? above * 2 / 3 : x.height();
    }();
    if (glyphs.contains(' '))
        out.glyphs.insert(' ', glyphs.value(' '));
    for (int code = 33; code <= 255; ++code) {
        // Entry 1 of the table belongs to code 33; the space was copied above because the loop
        // starts after it.
        const QString letter = vietnamShxMapTab::CHAR_TABLE.value(code - 32);
        if (letter.isEmpty())
            continue;
        // Canonical decomposition yields the base letter followed by its marks: U+1EA5 becomes a,
        // U+0302, U+0301, thus a circumflex with an acute on top.
        QString parts = letter.normalized(QString::NormalizationForm_D);
        QList<Mark> marks;
        // The barred D and d have no canonical decomposition, so base and mark are set by hand.
        if (letter == QChar(0x0110) || letter == QChar(0x0111)) {
            parts = letter == QChar(0x0110) ? QStringLiteral("D") : QStringLiteral("d");
            marks << Mark::Bar;
        }
        for (int i = 1; i < parts.size(); ++i)
            marks << markOf(parts.at(i));
        const ushort base = parts.at(0).unicode();
        if (base > 126 || !glyphs.contains(base) || marks.contains(Mark::None))
            continue;
        Glyph g = glyphs.value(base);
        const bool markAboveLetter = std::any_of(marks.cbegin(), marks.cend(), [](Mark m) { return m < Mark::Horn; });
        // A mark over i replaces its dot.
        if (base == 'i' && markAboveLetter)
            g.strokes.erase(std::remove_if(g.strokes.begin(), g.strokes.end(),
                                           [&](const Stroke &s) { return boxOf(s).top() > xHeight; }),
                            g.strokes.end());
        // Measured once, before marks are added: horn, dot and bar are placed on the bare letter,
        // while h climbs with each mark above it.
        const QRect box = boxOf(g.strokes);
        int h = box.bottom();
        const int cx = box.center().x();
        for (Mark m : marks) {
            switch (m) {
            case Mark::Horn:
                g.strokes << shifted({{-1, -2}, {1, -1}, {2, 1}, {1, 2}}, box.right(), box.bottom());
                // The horn reaches 2 units past the box, so a narrow advance is widened to keep it
                // off the next letter.
                g.advance = std::max(g.advance, box.right() + 4);
                break;
            case Mark::DotBelow:
                g.strokes << shifted({{-1, -4}, {1, -4}, {1, -6}, {-1, -6}, {-1, -4}}, cx, 0);
                break;
            case Mark::Bar: {
                // The capital is crossed at half height from its left edge, the small letter 4
                // units below the top of its stem, near the right edge.
                const int y = base == 'D' ? box.bottom() / 2 : box.bottom() - 4;
                const int x = base == 'D' ? box.left() : box.right() - 5;
                g.strokes << shifted({{-2, 0}, {5, 0}}, x, y);
                break;
            }
            default:
                g.strokes += markAbove(m, cx, h);
                break;
            }
        }
        out.glyphs.insert(code, g);
    }
    return out;
}
