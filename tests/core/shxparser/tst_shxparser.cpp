/*
 * Builds small SHX fonts as bytes, writes them to a temporary directory and checks what the
 * parsers draw from them. Init loads a file, then ParseGlyph or DrawText sends strokes to a
 * callback, whose recorded points are compared with hand-worked coordinates. Command tests use
 * CShxParser directly and set its scale themselves. Text tests use CRegBigFontShxParser, where
 * text heights, layout and kerning are set between Init and DrawText. Mappings are shared by path,
 * so fonts that must stay apart need different file names.
 */
#include "FontFixtures.h"
#include "TestEnvironment.h"

#include "shxcode/CRegBigFontShxParser.h"
#include "shxcode/CShxFileMapping.h"
#include "shxcode/CShxParser.h"
#include "shxcode/IGlyphCallback.h"
#include "shxcode/WidthGlyphCallback.h"
#include "shxcode/vietnamShxMapTab.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace FontFixtures;

namespace {

// Records every call, so the exact stroke stream can be compared.
class Recorder final : public IGlyphCallback
{
public:
    // The point has a meaning for 'v' alone; the other two operations store a default one.
    struct Call
    {
        char op; // 'b', 'v', 'e'
        QPointF p;
    };
    void glBegin(int) override { calls.append(Call{'b', QPointF()}); }
    void glVertex2d(double x, double y) override { calls.append(Call{'v', QPointF(x, y)}); }
    void glEnd() override { calls.append(Call{'e', QPointF()}); }
    // Flattens all strokes into one list, so the breaks between them are lost; restarts() recovers
    // that information.
    QList<QPointF> vertices() const
    {
        QList<QPointF> out;
        for (const Call &c : calls)
            if (c.op == 'v')
                out.append(c.p);
        return out;
    }
    // Counts end, begin, vertex in a row, which is a stroke closed and reopened at a new point.
    // The calls b v e b v give 1, while b v e gives 0 because no new stroke follows.
    int restarts() const
    {
        int n = 0;
        for (qsizetype i = 0; i + 2 < calls.size(); ++i)
            n += calls[i].op == 'e' && calls[i + 1].op == 'b' && calls[i + 2].op == 'v';
        return n;
    }
    QList<Call> calls;
};

// Both axes are tested separately with a strict less-than, so a NaN coordinate compares as not
// near.
bool near(const QPointF &a, const QPointF &b, double eps = 1e-6)
{
    return std::abs(a.x() - b.x()) < eps && std::abs(a.y() - b.y()) < eps;
}

// A glyph that marks itself: a vertical stroke `height` units tall, then a pen-up move right.
QByteArray markGlyph(int height)
{
    // Code 1 lowers the pen, code 8 takes a signed x and y step, code 2 lifts the pen and 0 ends
    // the glyph. With height 3 the pen goes from (0,0) to (0,3) and then, lifted, to (4,0). It
    // ends on the baseline, 4 units right, which the kerning test relies on. The height must fit a
    // signed byte.
    return QByteArray() + char(1) + char(8) + char(0) + char(height) + char(2) + char(8) + char(4) + char(-height) + char(0);
}

} // namespace

class TestShxParser : public QObject
{
    Q_OBJECT
private:
    // The directory and all fonts in it are deleted together with this object.
    QTemporaryDir m_dir;
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        writeFile(path, bytes);
        return path;
    }
    // Runs shape bytes as glyph 65 of a shapes file of height 1 (scale 1), pen at the origin.
    Recorder run(const QByteArray &bytes, CShxParser *out = nullptr)
    {
        // The counter gives each run its own path, so no run can pick up a mapping made for
        // different bytes.
        static int n = 0;
        const QString path = file(QStringLiteral("run%1.shx").arg(++n), shapesFile({{65, bytes}}, 1));
        CShxParser p;
        p.Init(path.toUtf8().constData());
        // ParseGlyph is called without DrawText, so the scale has to be set here.
        p.m_Scale = 1;
        Recorder r;
        // Opens the stroke that DrawText would open, because ParseGlyph continues the current one.
        r.glBegin(1);
        p.ParseGlyph(&r, 65);
        // Hands back just the pen state; the parser itself ends with this function.
        if (out) {
            out->m_PenX = p.m_PenX;
            out->m_PenY = p.m_PenY;
            out->m_PenDown = p.m_PenDown;
        }
        return r;
    }

private slots:
    void headerDecidesKindAndHeight_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("above");
        QTest::newRow("shapes with font information") << shapesFile({{65, markGlyph(3)}}, 9, 2) << int(SHAPEFONT) << 9;
        QTest::newRow("shapes without it") << shapesFile({{65, markGlyph(3)}}) << int(SHAPEFONT) << 4;
        // Neither the letter case of the word nor the version number may affect recognition.
        QTest::newRow("word in capitals, other version")
            << shapesFile({{65, markGlyph(3)}}, 7, 0, "SHAPES").replace("1.0", "2.3") << int(SHAPEFONT) << 7;
        // A height of 0 above the baseline cannot serve as a divisor for the scale, so the value
        // below it, 5, is used.
        QTest::newRow("unifont above 0 takes below") << unifontFile({{65, markGlyph(3)}}, 0, 5) << int(UNIFONT) << 5;
        QTest::newRow("bigfont") << bigfontFile({{0xB0A1, markGlyph(3)}}, {{0x81, 0xFE}}, 12) << int(BIGFONT) << 12;
        // Everything but the word is valid here, so the word alone must make the type UNKNOWN and
        // leave the height at 0.
        QTest::newRow("unknown word") << shapesFile({{65, markGlyph(3)}}, 9, 2, "shipes") << int(UNKNOWN) << 0;
        QTest::newRow("short header") << QByteArray("AutoCAD-86 unif") << int(UNKNOWN) << 0;
    }
    void headerDecidesKindAndHeight()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, type);
        QFETCH(int, above);
        CShxParser p;
        // The row's tag becomes the file name, which gives each row its own path.
        p.Init(file(QString::fromLatin1(QTest::currentDataTag()) + ".shx", bytes).toUtf8().constData());
        QCOMPARE(int(p.m_Type), type);
        QCOMPARE(int(p.m_Above), above);
    }

    void mappingIsSharedByExactPath()
    {
        const QString path = file("shared.shx", shapesFile({{65, markGlyph(3)}}, 4));
        const std::string key = path.toStdString();
        {
            // The inner block limits the parsers' lifetime: their destructors release the
            // mappings, and the count after the block must be 0.
            CShxParser a, b;
            a.Init(key.c_str());
            b.Init(key.c_str());
            QCOMPARE(CShxFileMapping::refCount(key), 2);
            QCOMPARE(a.m_pData, b.m_pData);
            // Re-initialising with the same file keeps it mapped.
            a.Init(key.c_str());
            QCOMPARE(CShxFileMapping::refCount(key), 2);
            CShxParser other;
            // The key is compared as an exact string, so another spelling gets its own mapping. On
            // a file system that ignores case the copy is refused because the target exists, but
            // the upper-case path still opens the file and still counts as a separate key.
            const std::string upper = m_dir.filePath("SHARED.shx").toStdString();
            QFile::copy(path, QString::fromStdString(upper));
            other.Init(upper.c_str());
            QCOMPARE(CShxFileMapping::refCount(upper), 1);
        }
        QCOMPARE(CShxFileMapping::refCount(key), 0);
        CShxParser missing;
        // A failed Init reports -1 and leaves the type UNKNOWN, so callers can test either.
        QCOMPARE(missing.Init(m_dir.filePath("nope.shx").toUtf8().constData()), -1);
        QCOMPARE(int(missing.m_Type), int(UNKNOWN));
    }

    void octantArcsFollowTheirByte_data()
    {
        QTest::addColumn<int>("octant");
        QTest::addColumn<int>("points");
        QTest::addColumn<double>("startDeg");
        QTest::addColumn<double>("sweepDeg");
        // A low digit of 0 stands for all 8 octants. Arcs are cut into 3 segments per octant, 15
        // degrees each, so this one has 24.
        QTest::newRow("full circle") << 0x00 << 24 << 0.0 << 360.0;
        // The top bit 0x80 means clockwise, the next digit gives the start octant and the last
        // digit the number of octants. 0x83 starts at 0 and runs 3 octants backwards: -135 degrees
        // in 9 segments.
        QTest::newRow("clockwise 135 from 0") << 0x83 << 9 << 0.0 << -135.0;
        // Start octant 2 is 90 degrees, and 4 octants make 180 degrees in 12 segments.
        QTest::newRow("half circle from 90") << 0x24 << 12 << 90.0 << 180.0;
    }
    void octantArcsFollowTheirByte()
    {
        QFETCH(int, octant);
        QFETCH(int, points);
        QFETCH(double, startDeg);
        QFETCH(double, sweepDeg);
        // Radius 2 at scale 1: the pen starts on the circle at the start angle.
        CShxParser end;
        const Recorder r = run(QByteArray() + char(10) + char(2) + char(octant), &end);
        const QList<QPointF> v = r.vertices();
        // The arc opens a stroke of its own and repeats the start point there, hence one restart
        // and one vertex more than there are segments.
        QCOMPARE(r.restarts(), 1);
        QCOMPARE(v.size(), points + 1);
        const double a0 = qDegreesToRadians(startDeg);
        // The pen is at the origin and on the circle at the start angle, so the centre lies 2
        // units the opposite way. For a start of 90 degrees that is (0,-2), and halfway through
        // row 0x24 the vertex is (-2,-2).
        const QPointF centre = -2 * QPointF(std::cos(a0), std::sin(a0));
        for (qsizetype k = 0; k < v.size(); ++k) {
            const double a = a0 + qDegreesToRadians(sweepDeg) * double(k) / points;
            QVERIFY2(near(v[k], centre + 2 * QPointF(std::cos(a), std::sin(a))), qPrintable(QString::number(k)));
        }
        // A later command continues from the arc's end, so the pen must be left there. After the
        // full circle that is the origin again.
        QVERIFY(near(QPointF(end.m_PenX, end.m_PenY), v.last()));
    }

    void bulgeOfHalfCirclePassesBelowChord()
    {
        // The chord runs from (0,0) to (2,0). Bulge 127 is the full half circle of radius 1 around
        // (1,0), and a positive bulge curves below a chord drawn to the right.
        const Recorder r = run(QByteArray() + char(12) + char(2) + char(0) + char(127));
        const QList<QPointF> v = r.vertices();
        // Looks for the lowest point among all vertices, so the number of segments is left open.
        QVERIFY(std::any_of(v.cbegin(), v.cend(), [](const QPointF &p) { return near(p, QPointF(1, -1), 1e-5); }));
        QVERIFY(near(v.last(), QPointF(2, 0), 1e-5));
        // Bulge 0 is a plain segment continuing the stroke.
        const Recorder straight = run(QByteArray() + char(12) + char(2) + char(0) + char(0));
        QCOMPARE(straight.restarts(), 0);
        QCOMPARE(straight.vertices(), QList<QPointF>{QPointF(2, 0)});
    }

    void commandEdgeCases_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<QPointF>>("vertices");
        QTest::addColumn<QPointF>("pen");
        // The high digit is the length and the low digit the direction: 1 unit in direction 4,
        // straight up.
        QTest::newRow("length/direction 0x14") << QByteArray("\x14", 1) << QList<QPointF>{{0, 1}} << QPointF(0, 1);
        // The explicit length is needed because the bytes contain zeros, at which a plain C string
        // would end.
        QTest::newRow("move (0,0) emits nothing") << QByteArray("\x08\x00\x00", 3) << QList<QPointF>{} << QPointF(0, 0);
        // The skipped command's operands must be consumed as well; otherwise the two 5s would be
        // read as commands.
        QTest::newRow("code 14 skips a move") << QByteArray("\x0e\x08\x05\x05", 4) << QList<QPointF>{} << QPointF(0, 0);
        QTest::newRow("pop on empty stack") << QByteArray("\x06", 1) << QList<QPointF>{} << QPointF(0, 0);
        // Code 3 divides the scale by 2 and code 4 multiplies it by 2, so the step after them is 1
        // unit again.
        QTest::newRow("scale down and up") << QByteArray("\x03\x02\x04\x02\x08\x01\x00", 7) << QList<QPointF>{{1, 0}} << QPointF(1, 0);
        // The first step is valid, yet the expected list is empty and the pen is back at the
        // origin: a bad scale discards the whole glyph, including what came before it.
        QTest::newRow("scale divided by 0 draws nothing") << QByteArray("\x08\x01\x00\x03\x00\x08\x01\x00", 8)
                                                          << QList<QPointF>{} << QPointF(0, 0);
        // Scale grown by code 4 again and again made every later coordinate infinite.
        QTest::newRow("scale grown past any size draws nothing")
            << QByteArray("\x08\x01\x00\x04\xff\x04\xff\x04\xff\x04\xff\x08\x01\x00", 14) << QList<QPointF>{} << QPointF(0, 0);
        // Unlike a bad scale, a command cut short just ends the glyph. The step already drawn is
        // kept and the pen stays at (1,0).
        QTest::newRow("operand past the end") << QByteArray("\x08\x01\x00\x08\x05", 5) << QList<QPointF>{{1, 0}} << QPointF(1, 0);
    }
    void commandEdgeCases()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<QPointF>, vertices);
        QFETCH(QPointF, pen);
        CShxParser end;
        const Recorder r = run(bytes, &end);
        QCOMPARE(r.vertices(), vertices);
        QCOMPARE(QPointF(end.m_PenX, end.m_PenY), pen);
    }

    void fontHeightZeroDrawsNothing()
    {
        // Above and below are both 0, which leaves no height to divide the text height by.
        const QString path = file("flat.shx", unifontFile({{65, markGlyph(3)}}, 0, 0));
        CRegBigFontShxParser parser;
        parser.Init(path.toUtf8().constData(), nullptr);
        parser.m_RegFontShx.m_TextHeight = 10;
        parser.setLayout(HORIZONTAL);
        parser.setHKerning(1);
        WidthGlyphCallback cb;
        parser.DrawText(&cb, "AA", 0, 0, 0);
        QVERIFY(cb.getPath().isEmpty());
        // One step of 1 before the first glyph and one after each of the two give 3.
        QCOMPARE(parser.m_RegFontShx.m_PenX, 3.0); // the pen still steps by the kerning
    }

    void subshapesRunAndStopAtDepth()
    {
        // Glyph 66 calls glyph 65; glyph 67 calls itself.
        const QString path = file("sub.shx", shapesFile({{65, QByteArray("\x14", 1)},
                                                         {66, QByteArray("\x07\x41\x14", 3)},
                                                         {67, QByteArray("\x14\x07\x43", 3)}},
                                                        1));
        CShxParser p;
        p.Init(path.toUtf8().constData());
        p.m_Scale = 1;
        Recorder r;
        p.ParseGlyph(&r, 66);
        // Glyph 65 draws up to (0,1), then glyph 66 goes on from there to (0,2), so a subshape
        // shares its caller's pen.
        QCOMPARE(r.vertices(), (QList<QPointF>{{0, 1}, {0, 2}}));
        // The pen carries over between ParseGlyph calls, so it is put back before the next glyph.
        p.m_PenX = p.m_PenY = 0;
        Recorder loop;
        p.ParseGlyph(&loop, 67);
        // Each level draws one vertex before calling itself. The outermost call is level 0, so the
        // depth limit gives one vertex more than its own value.
        QCOMPARE(loop.vertices().size(), CShxParser::kMaxSubshapeDepth + 1);
    }

    void fanningSubshapesDrawNothing()
    {
        // A glyph calling itself six times took minutes and gigabytes: 6^10 expansions.
        const QByteArray fan = QByteArray("\x14") + QByteArray("\x07\x43", 2).repeated(6);
        const QString path = file("fan.shx", shapesFile({{65, QByteArray("\x14", 1)}, {67, fan}}, 1));
        CShxParser p;
        p.Init(path.toUtf8().constData());
        p.m_Scale = 1;
        Recorder r;
        p.ParseGlyph(&r, 67);
        // Nothing at all is kept, in contrast to the single self-call above, which draws down to
        // the depth limit.
        QVERIFY(r.vertices().isEmpty());
        p.ParseGlyph(&r, 65); // the font still draws its sound glyphs
        // The same recorder is reused, so one vertex at (0,1) also shows that the rejected glyph
        // left no strokes and did not move the pen.
        QCOMPARE(r.vertices(), (QList<QPointF>{{0, 1}}));
    }

    void unifontSubshapeTakesTwoBytes()
    {
        // The number is read high byte first: 0x12, 0x34 names shape 0x1234. A shapes file takes
        // one byte here.
        const QString path = file("uni.shx", unifontFile({{0x1234, QByteArray("\x14", 1)},
                                                          {65, QByteArray("\x07\x12\x34", 3)}},
                                                         1, 0));
        CShxParser p;
        p.Init(path.toUtf8().constData());
        p.m_Scale = 1;
        Recorder r;
        p.ParseGlyph(&r, 65);
        QCOMPARE(r.vertices(), QList<QPointF>{QPointF(0, 1)});
    }

    void damagedFontsDrawWithoutCrashing()
    {
        const QByteArray whole = bigfontFile({{0xB0A1, markGlyph(3)}, {0xB0A2, QByteArray("\x0d\x02\x00\x7f\x01\x01\x30\x00\x00", 9)}},
                                             {{0x81, 0xFE}}, 8);
        // The final code 9 reads pairs of steps until a pair of zeros, and these bytes supply
        // none, so its list runs into the end of the glyph.
        const QByteArray shapes = shapesFile({{65, QByteArray("\x0a\x01\x00\x0b\x01\x02\x00\x03\x12\x09\x01\x01", 12)}}, 4);
        for (const QByteArray &font : {whole, shapes}) {
            // Both ends are included: length 0 is an empty file and the full length is the
            // undamaged font.
            for (qsizetype cut = 0; cut <= font.size(); ++cut) {
                QByteArray damaged = font.left(cut);
                const QString path = file(QStringLiteral("cut%1.shx").arg(cut), damaged);
                CRegBigFontShxParser parser;
                // The same file serves as regular and as big font, so each font is also loaded in
                // the role it was not made for.
                parser.Init(path.toUtf8().constData(), path.toUtf8().constData());
                parser.setLayout(HORIZONTAL);
                parser.setHKerning(1);
                WidthGlyphCallback cb;
                // The text asks for glyph 65 and for both double-byte glyphs, so each definition
                // is reached whenever the cut leaves it readable.
                parser.DrawText(&cb, "A\xb0\xa1\xb0\xa2", 0, 0, 0);
                for (const auto &line : cb.polylines())
                    for (const QPointF &pt : line)
                        QVERIFY(std::isfinite(pt.x()) && std::isfinite(pt.y()));
            }
        }
        // An index entry whose definition lies past the end of the file.
        QByteArray pastEnd = shapesFile({{65, markGlyph(3)}});
        // Read low byte first, these two bytes are 0x7FFF, or 32767, far more than this small file
        // holds.
        pastEnd[32] = char(0xFF);
        pastEnd[33] = char(0x7F);
        CShxParser p;
        p.Init(file("pastend.shx", pastEnd).toUtf8().constData());
        // No strokes are compared here; returning from ParseGlyph is what is checked.
        Recorder r;
        p.ParseGlyph(&r, 65);
    }

    void escapeRangesChooseTheFont_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("withBigFont");
        QTest::addColumn<QList<double>>("heights");
        // Regular glyphs are 1, 2, 3 units tall, the big-font glyph 0xB0A1 is 5 (heights at scale 1).
        QTest::newRow("mode 0 takes two bytes") << 0 << true << QList<double>{1, 5};
        // The big font is loaded but this mode ignores its range, so the three bytes draw three
        // regular glyphs.
        QTest::newRow("mode 6 draws bytes") << 6 << true << QList<double>{1, 2, 3};
        QTest::newRow("no big font") << 0 << false << QList<double>{1, 2, 3};
    }
    void escapeRangesChooseTheFont()
    {
        QFETCH(int, mode);
        QFETCH(bool, withBigFont);
        QFETCH(QList<double>, heights);
        const QString reg = file("reg.shx", shapesFile({{0x41, markGlyph(1)}, {0xB0, markGlyph(2)}, {0xA1, markGlyph(3)}}, 1));
        const QString big = file("big.shx", bigfontFile({{0xB0A1, markGlyph(5)}}, {{0x81, 0xFE}}, 1));
        CRegBigFontShxParser parser;
        parser.Init(reg.toUtf8().constData(), withBigFont ? big.toUtf8().constData() : "");
        // Both fonts have height 1, so a text height of 1 gives scale 1 and stroke lengths can be
        // read as units.
        parser.m_RegFontShx.m_TextHeight = 1;
        parser.m_BigFontShx.m_TextHeight = 1;
        parser.setLayout(HORIZONTAL);
        parser.setHKerning(0);
        WidthGlyphCallback cb;
        parser.DrawText(&cb, "\x41\xb0\xa1", 0, 0, mode);
        QList<double> drawn;
        // A line of one point is just a pen position. In a real stroke the second point is the top
        // of the mark, so the difference in y tells which glyph was drawn.
        for (const QList<QPointF> &line : cb.polylines())
            if (line.size() >= 2)
                drawn.append(line.at(1).y() - line.at(0).y());
        QCOMPARE(drawn, heights);
    }

    void kerningPlacesGlyphs()
    {
        const QString reg = file("kern.shx", shapesFile({{0x41, markGlyph(1)}}, 1));
        CRegBigFontShxParser parser;
        parser.Init(reg.toUtf8().constData(), nullptr);
        parser.m_RegFontShx.m_TextHeight = 1;
        parser.setLayout(HORIZONTAL);
        parser.setHKerning(2);
        WidthGlyphCallback h;
        // Kerning is applied before the first glyph too: 30 + 2 = 32, then 32 + 4 + 2 = 38, then
        // 44.
        parser.DrawText(&h, "AAA", 30, 30, 0);
        QList<QPointF> starts;
        for (const QList<QPointF> &line : h.polylines())
            if (line.size() >= 2)
                starts.append(line.first());
        // Each glyph moves 4 right with its pen-up move; kerning adds 2 after every glyph.
        QCOMPARE(starts, (QList<QPointF>{{32, 30}, {38, 30}, {44, 30}}));

        parser.setLayout(VERTICAL);
        // Passing the value 1 must leave the layout at VERTICAL.
        parser.setLayout(TextLayout(1));
        QCOMPARE(int(parser.m_Layout), int(VERTICAL));
        parser.setVKerning(10);
        WidthGlyphCallback v;
        parser.DrawText(&v, "AAA", 30, 30, 0);
        starts.clear();
        for (const QList<QPointF> &line : v.polylines())
            if (line.size() >= 2)
                starts.append(line.first());
        // Each glyph starts 10 lower, the first one included, and x returns to 30: the glyph's own
        // move of 4 to the right does not add up in this layout.
        QCOMPARE(starts, (QList<QPointF>{{30, 20}, {30, 10}, {30, 0}}));
    }

    void emptyAndUndrawableStringsOnlyOpenAndClose()
    {
        const QString reg = file("e.shx", shapesFile({{0x41, markGlyph(1)}}, 1));
        CRegBigFontShxParser parser;
        parser.Init(reg.toUtf8().constData(), nullptr);
        parser.setLayout(HORIZONTAL);
        parser.setHKerning(0);
        // Form 0 uses the byte-string overload with a mode; form 1 uses the QString overload,
        // which finds nothing to draw here without a big font.
        for (int form = 0; form < 2; ++form) {
            Recorder r;
            if (form == 0)
                parser.DrawText(&r, "", 5, 6, 0);
            else
                parser.DrawText(&r, QStringLiteral("AB"), 5, 6); // no big font
            // Even without glyphs the callback gets a complete stroke whose one vertex is the
            // requested position.
            QCOMPARE(r.calls.size(), 3);
            QCOMPARE(r.calls[0].op, 'b');
            QCOMPARE(r.calls[1].p, QPointF(5, 6));
            QCOMPARE(r.calls[2].op, 'e');
        }
        // A lead byte right before the terminator is dropped; the read stops at the NUL.
        const QString big = file("lead.shx", bigfontFile({{0xB0A1, markGlyph(5)}}, {{0x81, 0xFE}}, 1));
        parser.Init(reg.toUtf8().constData(), big.toUtf8().constData());
        parser.m_RegFontShx.m_TextHeight = 1;
        WidthGlyphCallback cb;
        parser.DrawText(&cb, "A\xb0", 0, 0, 0);
        // The two elements are the start and end of the mark for "A". The dropped byte adds
        // nothing, and the pen-up move leaves no element.
        QCOMPARE(cb.getPath().elementCount(), 2);
    }

    void bigFontHeight64IsScaledAsSix()
    {
        const QString reg = file("r64.shx", shapesFile({{0x41, markGlyph(1)}}, 1));
        const QString big = file("b64.shx", bigfontFile({{0xB0A1, markGlyph(6)}}, {{0x81, 0xFE}}, 64));
        CRegBigFontShxParser parser;
        parser.Init(reg.toUtf8().constData(), big.toUtf8().constData());
        // The stored height changes on loading, so the scale is worked out from 6 instead of 64.
        QCOMPARE(int(parser.m_BigFontShx.m_Above), 6);
        parser.m_BigFontShx.m_TextHeight = 12;
        parser.m_RegFontShx.m_TextHeight = 12;
        parser.setLayout(HORIZONTAL);
        parser.setHKerning(0);
        WidthGlyphCallback cb;
        parser.DrawText(&cb, "\xb0\xa1", 0, 0, 0);
        // The scale is 12 / 6 = 2 and the mark is 6 units tall, giving 12. Dividing by 64 would
        // give 1.125.
        QCOMPARE(cb.getPath().boundingRect().height(), 12.0);
    }

    void vietnameseLettersMapToShapeNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mapped");
        QTest::newRow("Viet Nam") << QStringLiteral("Vi\u1EC7t Nam") << (QStringLiteral("Vi") + QChar(144) + QStringLiteral("t Nam"));
        QTest::newRow("lower code wins") << QStringLiteral("\u00EA\u00C2") << (QString(QChar(42)) + QChar(33));
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("others pass") << QStringLiteral("!\u00F1\u4E2D") << QStringLiteral("!\u00F1\u4E2D");
        // The text is not composed before the lookup, so a letter spelled with separate marks is
        // not mapped, although its single-character form in the first row is.
        QTest::newRow("combining marks stay") << QStringLiteral("e\u0302\u0323") << QStringLiteral("e\u0302\u0323");
    }
    void vietnameseLettersMapToShapeNumbers()
    {
        QFETCH(QString, text);
        QFETCH(QString, mapped);
        QCOMPARE(vietnamShxMapTab::mapTable(text), mapped);
    }
};

VARNEX_TEST_MAIN(TestShxParser)
#include "tst_shxparser.moc"
