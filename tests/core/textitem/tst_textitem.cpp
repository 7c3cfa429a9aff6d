/*
 * Lays out text elements from TrueType, stroke (SHX) and dot-matrix fonts and checks the outlines,
 * hatch lines, painting, saved XML and error texts that come out. Small helpers build parameter
 * records and measure glyph boxes; the tests feed these to a GraphicsTextItem directly, or reach
 * one through the project loader, the scene tools or the Gravcore facade. Expected positions are
 * mostly recomputed from Qt's own font metrics and compared as differences between glyphs, because
 * the item centres its text and so shifts all outlines together. The tests share one temporary
 * folder and the process-wide font root, which must be set before a layout or load that relies on
 * it. Expected warnings are announced before the call that emits them, since QtTest fails a test
 * whose announced message never arrives.
 */
#include "FontFixtures.h"
#include "TestEnvironment.h"

#include "Gravcore.h"
#include "drawTextObj/GraphicsTextItem.h"
#include "drawscene/DrawScene.h"
#include "drawtool/DrawTool.h"
#include "drawtool/TextTool.h"
#include "generation/ShapeSnapshot.h"
#include "project/ProjectLoader.h"
#include "services/CommonApi.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QSignalSpy>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtTest>

#include <polyclipping/clipper.hpp>

using namespace FontFixtures;

namespace {

QString dejaVu()
{
    // The font is looked for beside the test executable, not in the system's font folders, so
    // glyph measurements do not depend on the machine's own DejaVu Sans.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/fonts/ttffont/DejaVuSans.ttf");
}

// Only text, type, size and font path are set; margins, alignment, arc and fill settings keep the
// record's defaults, and the tests change those they are about afterwards.
s_textParam trueType(const QString &text, int size = 80)
{
    s_textParam p;
    p.text = text;
    p.type = 1;
    p.size = size;
    p.fontpath = dejaVu();
    return p;
}

// Joins the bounding boxes of one glyph's polygons. An empty list gives a null rectangle, whose
// edges and centre all read 0, so callers check the glyph count first or use glyphs known to have
// ink.
QRectF boxOf(const QList<QPolygonF> &polys)
{
    QRectF box;
    for (const QPolygonF &p : polys)
        box = box.isNull() ? p.boundingRect() : box.united(p.boundingRect());
    return box;
}

// No XML declaration is written, so the bytes hold the bare text element. Two results can be
// compared byte for byte, and load() can read one back as its root element.
QByteArray save(GraphicsTextItem &item)
{
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    item.saveToXml(&w);
    return bytes;
}

bool load(GraphicsTextItem &item, const QByteArray &bytes)
{
    QXmlStreamReader r(bytes);
    // loadFromXml is called with the reader already standing on the element's start tag; without
    // this step the reader would still be before the document's first token.
    r.readNextStartElement();
    return item.loadFromXml(&r);
}

// Even-odd inside test against all of a glyph's outline polygons, by Clipper.
bool insideEvenOdd(const QPointF &p, const QList<QPolygonF> &polys)
{
    // Clipper works on integers, so coordinates are scaled by 1000 and rounded, which keeps three
    // decimals: 12.3456 becomes 12346. The polygons below must use the same factor.
    const ClipperLib::IntPoint pt(ClipperLib::cInt(std::llround(p.x() * 1000)), ClipperLib::cInt(std::llround(p.y() * 1000)));
    int inside = 0;
    for (const QPolygonF &poly : polys) {
        ClipperLib::Path path;
        for (const QPointF &q : poly)
            path.emplace_back(ClipperLib::cInt(std::llround(q.x() * 1000)), ClipperLib::cInt(std::llround(q.y() * 1000)));
        // PointInPolygon returns 1 inside, 0 outside and -1 on an edge, so a point exactly on an
        // edge is not counted as inside that polygon.
        if (ClipperLib::PointInPolygon(pt, path) == 1)
            ++inside;
    }
    // A point in the ring of an O lies in one polygon, the outer one, and 1 is odd: inside. A
    // point in its hole lies in the outer and the inner polygon, and 2 is even: outside.
    return inside % 2 == 1;
}

} // namespace

// QtTest runs the private slots as tests, and a slot ending in _data supplies the rows for the
// test of the same name. The helpers stand in the plain private section so that they are not run
// as tests themselves.
class TestTextItem : public QObject
{
    Q_OBJECT
private:
    // One folder serves the whole run and is deleted with the test object, so a font file written
    // by one test is still there for the next. Tests that need a missing font therefore use names
    // that no other test writes.
    QTemporaryDir m_dir;
    QString shxFont()
    {
        const QString path = m_dir.filePath("strokes.shx");
        // The font is written on the first call only; later calls return the same file, whichever
        // test asks first.
        if (QFile::exists(path))
            return path;
        // 'A': two strokes meeting at their first points (an L); 'T': a bar and a stem touching in
        // the middle of the bar; 'L': up stroke then a foot, to see which way is up.
        const QByteArray a = QByteArray("\x05\x01\x08\x02\x00\x06\x08\x00\x02\x02\x08\x04\x00\x00", 14);
        const QByteArray t = QByteArray("\x01\x08\x04\x00\x02\x08\xfe\x00\x01\x08\x00\x02\x02\x08\x04\x00\x00", 17);
        const QByteArray l = QByteArray("\x02\x08\x00\x04\x01\x08\x00\xfc\x08\x02\x00\x02\x08\x02\x00\x00", 16);
        writeFile(path, shapesFile({{'A', a}, {'T', t}, {'L', l}}, 4));
        return path;
    }
    // The fonts folder becomes the test's own, holding DejaVu Sans and the stroke font under the
    // names a project gives them (the TrueType font is looked for below the root too).
    void useFontsRoot()
    {
        // shxFont() both creates the stroke font and names the folder that becomes the root. The
        // copies below go into the ttffont and shxfont subfolders, where font names are resolved.
        // init() undoes the setting before the next test.
        CommonApi::GlobalFontsRootPath = QFileInfo(shxFont()).absolutePath();
        const auto copy = [](const QString &from, const QString &to) {
            QFile f(from);
            f.open(QIODevice::ReadOnly);
            FontFixtures::writeFile(to, f.readAll());
        };
        copy(dejaVu(), CommonApi::GlobalFontsRootPath + "/ttffont/DejaVuSans.ttf");
        copy(shxFont(), CommonApi::GlobalFontsRootPath + "/shxfont/strokes.shx");
    }
    // The font file lies outside the fonts folder. That works because a record given to the
    // constructor has its path used as it stands, whereas setPTextParam would reduce it to a file
    // name under the fonts root.
    s_textParam shx(const QString &text)
    {
        s_textParam p;
        p.text = text;
        p.type = 0;
        p.size = 40;
        p.fontpath = shxFont();
        return p;
    }

private slots:
    // QtTest calls this before each test and each data row. An empty root means the fonts folder
    // beside the executable, so a root set by one test cannot leak into the next, even when that
    // test stopped early at a failed check.
    void init() { CommonApi::GlobalFontsRootPath.clear(); }

    void emptyFontPathKeepsDefaultsAndLaysNothingOut()
    {
        // Braces are needed here: with parentheses, item(s_textParam()) would declare a function
        // instead of an object.
        GraphicsTextItem item{s_textParam()};
        QCOMPARE(item.getPTextParam()->text, QStringLiteral("HELLO"));
        QCOMPARE(item.getPTextParam()->type, 1);
        QCOMPARE(item.getPTextParam()->size, 80);
        // The default text is not empty, so the empty outline comes from the missing font path
        // alone. Other tests rely on this to get a blank item that emits no font warning.
        QVERIFY(item.getListPolygon().isEmpty());
        QCOMPARE(item.kind(), 9);
    }

    void fontPathsResolveIntoFontFolders_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("expected");
        const QString app = QCoreApplication::applicationDirPath();
        // The suffix is compared without regard to case while the name keeps its own:
        // /x/y/Arial.TTF loses its folder and becomes ttffont/Arial.TTF. Names with another
        // suffix, or none, go to shxfont.
        QTest::newRow("ttf") << "/x/y/Arial.TTF" << QString() << app + "/fonts/ttffont/Arial.TTF";
        QTest::newRow("shx") << "romans.shx" << QString() << app + "/fonts/shxfont/romans.shx";
        QTest::newRow("otf is no ttf") << "a.otf" << QString() << app + "/fonts/shxfont/a.otf";
        QTest::newRow("root") << "/x/Arial.TTF" << "/r" << "/r/ttffont/Arial.TTF";
    }
    void fontPathsResolveIntoFontFolders()
    {
        QFETCH(QString, font);
        QFETCH(QString, root);
        QFETCH(QString, expected);
        CommonApi::GlobalFontsRootPath = root;
        GraphicsTextItem item{s_textParam()};
        s_textParam p;
        p.type = 7; // lays nothing out
        p.fontpath = font;
        // setPTextParam, unlike the constructor, rewrites the font path, so the result is read
        // back from the item and not from p.
        item.setPTextParam(&p);
        QCOMPARE(item.getPTextParam()->fontpath, expected);
        // The second font folder follows the same root but ends in a slash, as it names a folder
        // and not a file.
        QCOMPARE(item.getPTextParam()->fontzhpath, (root.isEmpty() ? QCoreApplication::applicationDirPath() + "/fonts" : root) + "/shxzhfont/");
    }

    void trueTypeAdvancesFollowMetrics()
    {
        GraphicsTextItem item(trueType(QStringLiteral("AVA")));
        const QList<QList<QPolygonF>> glyphs = item.getListPolygon_text();
        QCOMPARE(glyphs.size(), 3);
        // Two fonts are needed for the expected values: this one, at 80 points, gives the
        // advances, while glyphFont stays at its default size and gives the outlines, scaled up by
        // q. Hinting and rounding can differ between sizes, so measuring everything with one font
        // might miss the 1e-6 tolerance.
        QFont line(CommonApi::loadFontFamilyFromFiles(dejaVu()));
        line.setPointSize(80);
        line.setLetterSpacing(QFont::AbsoluteSpacing, 0);
        const QFontMetricsF m(line);
        QFont glyphFont(CommonApi::loadFontFamilyFromFiles(dejaVu()));
        const double q = 80.0 / glyphFont.pointSizeF();
        const auto left = [&](const QString &c) {
            QPainterPath p;
            p.addText(0, 0, glyphFont, c);
            return p.boundingRect().left() * q;
        };
        // Each step is the advance plus 4, cut to a whole number. If A and V both advanced 50.6,
        // the second glyph would start at trunc(54.6) = 54 and the third at trunc(54 + 54.6) =
        // 108, not at the 109 that cutting the plain sum of 109.2 would give.
        const double x1 = std::trunc(m.horizontalAdvance("A") + 4);
        const double x2 = std::trunc(std::trunc(m.horizontalAdvance("V") + 4) + m.horizontalAdvance("A") + 4);
        const double a0 = boxOf(glyphs[0]).left();
        // A box starts at the pen position plus the glyph's left bearing, so the bearings of V and
        // A have to be accounted for. In the next check both glyphs are A and the bearings cancel
        // out.
        QVERIFY(qAbs(boxOf(glyphs[1]).left() - a0 - (x1 + left("V") - left("A"))) < 1e-6);
        QVERIFY(qAbs(boxOf(glyphs[2]).left() - a0 - x2) < 1e-6);
        // Centre x of each glyph as laid out.
        QCOMPARE(item.getTextPosList().size(), 3);
        QVERIFY(qAbs(item.getTextPosList()[1] - boxOf(glyphs[1]).center().x()) < 1e-6);
    }

    // Each pen position folds the steps before it, nearest first, rounding toward zero at each
    // step; margins that make some steps negative cannot simply be summed.
    void trueTypePenPositionsFoldTheirSteps_data()
    {
        QTest::addColumn<double>("margin");
        QTest::newRow("steps forward") << 3.5;
        // With this margin the wide W and the narrow i or full stop are meant to step in different
        // directions, which is where the order of rounding shows.
        QTest::newRow("steps both ways") << -40.0;
        QTest::newRow("steps backward") << -300.0;
    }
    void trueTypePenPositionsFoldTheirSteps()
    {
        QFETCH(double, margin);
        const QString text = QStringLiteral("Wi.Wil");
        s_textParam p = trueType(text);
        p.col_margin = margin;
        GraphicsTextItem item(p);
        const QList<QList<QPolygonF>> glyphs = item.getListPolygon_text();
        QCOMPARE(glyphs.size(), text.size());
        QFont line(CommonApi::loadFontFamilyFromFiles(dejaVu()));
        line.setPointSize(80);
        // The margin enters twice: as letter spacing, which Qt includes in the advance it reports,
        // and again as a term of each step in pen(). Both are needed to arrive at the item's
        // positions.
        line.setLetterSpacing(QFont::AbsoluteSpacing, margin);
        const QFontMetricsF m(line);
        QFont glyphFont(CommonApi::loadFontFamilyFromFiles(dejaVu()));
        const double q = 80.0 / glyphFont.pointSizeF();
        const auto left = [&](QChar c) {
            QPainterPath path;
            path.addText(0, 0, glyphFont, QString(c));
            return path.boundingRect().left() * q;
        };
        // Folds the steps from the nearest character back to the first. With steps 5.5 and -3.5,
        // the third glyph gets trunc(-3.5) = -3 and then trunc(-3 + 5.5) = 2; starting from the
        // front would give 5 and then trunc(1.5) = 1.
        const auto pen = [&](qsizetype i) {
            double x = 0;
            for (qsizetype j = i - 1; j >= 0; --j)
                x = std::trunc(x + m.horizontalAdvance(QString(text.at(j))) + margin + 4);
            return x;
        };
        for (qsizetype i = 1; i < text.size(); ++i) {
            // Taking off each glyph's left bearing leaves its pen position, and subtracting the
            // same value for the first glyph removes the centring shift, so the result can be
            // compared with pen(i), for which pen(0) is 0.
            const double shift = boxOf(glyphs[i]).left() - left(text.at(i)) - (boxOf(glyphs[0]).left() - left(text.at(0)));
            QVERIFY2(qAbs(shift - pen(i)) < 1e-6, qPrintable(QStringLiteral("%1: %2 vs %3").arg(i).arg(shift).arg(pen(i))));
        }
    }

    void trueTypeTextIsBoundedInLength()
    {
        // Ten thousand characters and more laid out in a minute and more when the text was opened.
        s_textParam p = trueType(QString(GraphicsTextItem::kMaxTextLength + 5, QLatin1Char('x')), 10);
        // Has to come before the constructor, because the constructor is what lays the text out
        // and warns.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("longer than"));
        GraphicsTextItem item(p);
        QCOMPARE(item.getListPolygon_text().size(), GraphicsTextItem::kMaxTextLength);
        QVERIFY(item.sourceError().contains(QString::number(GraphicsTextItem::kMaxTextLength)));
        // Only the layout is cut. The record keeps all characters, so saving a text that is too
        // long does not shorten it.
        QCOMPARE(item.getPTextParam()->text.size(), GraphicsTextItem::kMaxTextLength + 5);
    }

    // A new text names its font "arial": the build puts Liberation Sans (Arial's metrics) there.
    void defaultArialKeyDrawsLiberationSansThroughSaveAndLoad()
    {
        s_textParam p;
        p.type = 1;
        p.text = QStringLiteral("AW");
        p.size = 80;
        p.fontpath = QStringLiteral("arial");
        GraphicsTextItem item{s_textParam()};
        item.setPTextParam(&p);
        // The bare key has no .ttf suffix, so it resolves into shxfont although a TrueType font is
        // drawn. The stored path alone therefore does not tell which kind of font it is; type
        // does.
        QCOMPARE(item.getPTextParam()->fontpath, QCoreApplication::applicationDirPath() + "/fonts/shxfont/arial");
        QCOMPARE(item.sourceError(), QString());
        QFont liberation(CommonApi::loadFontFamilyFromFiles("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"));
        // Makes sure the reference font really loaded. Otherwise the widths below could come from
        // a fallback family and the comparison would say nothing about the right font.
        QCOMPARE(liberation.family(), QStringLiteral("Liberation Sans"));
        const double q = 80.0 / liberation.pointSizeF();
        const auto width = [&](const QString &c) {
            QPainterPath path;
            path.addText(0, 0, liberation, c);
            return path.boundingRect().width() * q;
        };
        // Used before and after the round trip. A failed check inside a lambda leaves only the
        // lambda, but QtTest still records the failure for the test.
        const auto check = [&](const GraphicsTextItem &t) {
            const QList<QList<QPolygonF>> glyphs = t.getListPolygon_text();
            QCOMPARE(glyphs.size(), 2);
            QVERIFY(qAbs(boxOf(glyphs[0]).width() - width("A")) < 1e-6);
            QVERIFY(qAbs(boxOf(glyphs[1]).width() - width("W")) < 1e-6);
        };
        check(item);
        GraphicsTextItem back{s_textParam()};
        QVERIFY(load(back, save(item)));
        QCOMPARE(back.getPTextParam()->fontpath, item.getPTextParam()->fontpath);
        QCOMPARE(back.getPTextParam()->size, 80);
        QCOMPARE(back.sourceError(), QString());
        check(back);
    }

    void linesStackRowMarginApart()
    {
        s_textParam p = trueType(QStringLiteral("x\nx\n x"));
        p.row_margin = 10;
        GraphicsTextItem item(p);
        // Line breaks get no entry in the glyph list while the space does, so the entries are x,
        // x, space, x, and the x of the third line is number 3.
        const QList<QList<QPolygonF>> glyphs = item.getListPolygon_text();
        QCOMPARE(glyphs.size(), 4); // the space keeps its place
        const double h0 = boxOf(glyphs[0]).height();
        // The distance between lines is the height of the drawn x plus the row margin, not the
        // font's own line spacing. Bottom edges are compared because the same glyph sits at the
        // same height within each line.
        QVERIFY(qAbs(boxOf(glyphs[1]).bottom() - boxOf(glyphs[0]).bottom() - (h0 + 10)) < 1e-6);
        QVERIFY(qAbs(boxOf(glyphs[3]).bottom() - boxOf(glyphs[1]).bottom() - (h0 + 10)) < 1e-6);
        // The whole text is centred on the item.
        QVERIFY(qAbs(item.outlinePath().boundingRect().center().y()) < 1e-6);
    }

    void alignmentMovesShortLines_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("edge"); // 0 left edges equal, 1 centres, 2 right edges; -1 nothing laid out
        QTest::newRow("left") << 0 << 0;
        QTest::newRow("centre") << 1 << 1;
        QTest::newRow("right") << 2 << 2;
        QTest::newRow("unknown") << 5 << -1;
    }
    void alignmentMovesShortLines()
    {
        QFETCH(int, direction);
        QFETCH(int, edge);
        s_textParam p = trueType(QStringLiteral("HHHH\nH"));
        p.direction = direction;
        GraphicsTextItem item(p);
        const QList<QList<QPolygonF>> g = item.getListPolygon_text();
        if (edge < 0) {
            // An unknown direction leaves the item without glyphs instead of falling back to left
            // alignment.
            QVERIFY(g.isEmpty());
            return;
        }
        // The first four glyphs form the long line and glyph 4 is the whole short one, so the
        // joined box of the first line is compared with a single glyph's box.
        QRectF first;
        for (int i = 0; i < 4; ++i)
            first = first.isNull() ? boxOf(g[i]) : first.united(boxOf(g[i]));
        const QRectF second = boxOf(g[4]);
        const double tol = 2.0; // side bearings of the one glyph against the line's
        if (edge == 0)
            QVERIFY(qAbs(second.left() - first.left()) < tol);
        else if (edge == 1)
            QVERIFY(qAbs(second.center().x() - first.center().x()) < tol);
        else
            QVERIFY(qAbs(second.right() - first.right()) < tol);
    }

    void hatchStaysInsideGlyphsAndOutOfCounters()
    {
        s_textParam p = trueType(QStringLiteral("8BO中"), 120);
        GraphicsTextItem item{s_textParam()};
        fillParam f = fillParam::newShapeDefault();
        f.enableFill = true;
        f.dist = 3;
        f.angle = 30;
        // The fill is set before the text, so that the layout started by setPTextParam already
        // finds it. Only the first of the three entries is enabled.
        item.setFillParams({f, fillParam::newShapeDefault(), fillParam::newShapeDefault()});
        item.setPTextParam(&p);
        const QList<QList<QPolygonF>> glyphs = item.getListPolygon_text();
        const QList<QList<QPointF>> points = item.getPoints_text();
        QCOMPARE(points.size(), glyphs.size());
        qsizetype checked = 0;
        for (qsizetype g = 0; g < glyphs.size(); ++g) {
            QVERIFY(!points[g].isEmpty());
            // Hatch points come in pairs, each pair being the two ends of one line, hence the step
            // of 2. The bound k + 1 keeps the access within the list.
            for (qsizetype k = 0; k + 1 < points[g].size(); k += 2) {
                // The middle is tested because the ends can lie on the outline itself, where
                // rounding decides between inside and outside. A line wrongly drawn across the
                // hole of an O would have its middle in the hole.
                const QPointF mid = (points[g][k] + points[g][k + 1]) / 2;
                QVERIFY2(insideEvenOdd(mid, glyphs[g]), qPrintable(QStringLiteral("glyph %1 segment %2").arg(g).arg(k)));
                ++checked;
            }
        }
        // Guards against passing with hardly any hatch, as the loop above proves nothing about
        // lines that were not made.
        QVERIFY(checked > 100);
        // The snapshot hands generation the same lists glyph by glyph.
        const ShapeSnapshot s = ShapeSnapshot::fromItem(&item);
        QVERIFY(s.glyphwise);
        QCOMPARE(s.glyphPolygons.size(), 4);
        QCOMPARE(s.glyphPoints, points);
    }

    void shxStrokesJoinEndToEndOnly()
    {
        GraphicsTextItem l(shx(QStringLiteral("A")));
        QCOMPARE(l.getListPolygon().size(), 1);
        // Two strokes of two points each that share an end make one polyline of 2 + 2 - 1 = 3
        // points.
        QCOMPARE(l.getListPolygon().first().size(), 3);
        GraphicsTextItem t(shx(QStringLiteral("T")));
        // The stem touches the bar between the bar's ends, so the two stay apart. Joining there
        // would need a branching line, which a polyline cannot express.
        QCOMPARE(t.getListPolygon().size(), 2);
        // Stroke fonts fill the flat polygon list only. Code that wants shapes glyph by glyph has
        // to expect an empty list here, and fill is off because open strokes enclose no area.
        QVERIFY(t.getListPolygon_text().isEmpty());
        QVERIFY(!t.getFill().enableFill);
    }

    void shxTextOfLargeGlyphsSharesOneBound_data()
    {
        QTest::addColumn<bool>("arc");
        QTest::newRow("line") << false;
        QTest::newRow("arc") << true;
    }
    void shxTextOfLargeGlyphsSharesOneBound()
    {
        // Each 'A' fans out through three levels of eight subshape calls to 512 x 300 strokes,
        // under the bound of one glyph; a text of them took gigabytes and ended the program.
        QFETCH(bool, arc);
        // One body serves three levels: the lambda writes eight calls to a given letter and a
        // closing zero, and the copies below only exchange the letter called. A calls B, B calls C
        // and C calls D, which gives 8 x 8 x 8 = 512 runs of D per A.
        const QByteArray calls = [](char to) { return (QByteArray("\x07") + to).repeated(8) + '\0'; }('B');
        const QByteArray strokes = QByteArray("\x01\x08\x01\x00\x08\xff\x00", 7).repeated(150) + '\0';
        const QString path = m_dir.filePath("fan.shx");
        writeFile(path, shapesFile({{'A', calls},
                                    {'B', QByteArray(calls).replace('B', 'C')},
                                    {'C', QByteArray(calls).replace('B', 'D')},
                                    {'D', strokes}},
                                   4));
        // Sixty letters of 512 x 300 strokes would be 9,216,000 strokes in all, so the bound must
        // apply to the text as a whole and not start afresh with each glyph.
        s_textParam p = shx(QString(60, QLatin1Char('A')));
        p.fontpath = path;
        p.arcenable = arc;
        p.arcradius = 500;
        p.arcrange = 180;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("more strokes than a text may hold"));
        GraphicsTextItem item(p);
        qsizetype points = 0;
        for (const QPolygonF &poly : item.getListPolygon())
            points += poly.size();
        // The text is cut short, not dropped: some points must remain, yet no more than the bound,
        // and the error text must say so.
        QVERIFY(points > 0);
        QVERIFY2(points <= qsizetype(CRegBigFontShxParser::kMaxTextWork), qPrintable(QString::number(points)));
        QVERIFY(!item.sourceError().isEmpty());
    }

    void shxTextIsUprightAndToSize()
    {
        GraphicsTextItem item(shx(QStringLiteral("L")));
        const QList<QPolygonF> polys = item.getListPolygon();
        QCOMPARE(polys.size(), 1);
        // Font height 4 is drawn 40 units tall; the foot lies at the bottom (largest scene y).
        const QRectF box = polys.first().boundingRect();
        // A font height of 4 drawn at size 40 means a scale of 10, so the four-unit upstroke is 40
        // tall.
        QCOMPARE(box.height(), 40.0);
        const QPolygonF &l = polys.first();
        // Scene y grows downward. The joined polyline starts at the top of the upright and ends at
        // the foot, so a text drawn upside down would swap these two results.
        QCOMPARE(l.last().y(), box.bottom());
        QCOMPARE(l.first().y(), box.top());
    }

    void shxFixedCellsAndArcSpaceCharacters()
    {
        // 'T' draws two strokes; a character's centre is the middle of its strokes' box.
        const auto centres = [](const QList<QPolygonF> &polys) {
            QList<QPointF> out;
            for (qsizetype i = 0; i + 1 < polys.size(); i += 2)
                out.append(polys[i].boundingRect().united(polys[i + 1].boundingRect()).center());
            return out;
        };
        s_textParam cells = shx(QStringLiteral("TTT"));
        cells.size = 30;
        cells.col_margin = 5;
        cells.bTBAlign = true;
        const QList<QPointF> c = centres(GraphicsTextItem(cells).getListPolygon());
        QCOMPARE(c.size(), 3);
        // Because the same letter is repeated, the distance between box centres equals the
        // distance between cells, which must be 25 for this size and margin, the same from first
        // to second as from second to third.
        QVERIFY(qAbs(c[1].x() - c[0].x() - 25) < 1e-9 && qAbs(c[2].x() - c[1].x() - 25) < 1e-9);

        s_textParam arc = shx(QStringLiteral("TTTT"));
        arc.arcenable = true;
        arc.arcradius = 1000;
        const QList<QPointF> a = centres(GraphicsTextItem(arc).getListPolygon());
        QCOMPARE(a.size(), 4);
        // Four points spread evenly around a circle average to its centre, so the centre need not
        // be known beforehand. With uneven spacing the mean would move and the radius check below
        // would fail as well.
        const QPointF mid = (a[0] + a[1] + a[2] + a[3]) / 4;
        for (int i = 0; i < 4; ++i) {
            // The remainder makes the last character's neighbour the first one, so the gap that
            // closes the circle is checked too.
            const QPointF r0 = a[i] - mid, r1 = a[(i + 1) % 4] - mid;
            QVERIFY(qAbs(std::hypot(r0.x(), r0.y()) - 1000) < 10);
            // atan2 of the cross and dot products gives the signed angle between neighbours. Four
            // characters on a full circle are 360 / 4 = 90 degrees apart; the sign is dropped, so
            // either direction of travel passes.
            const double turn = qRadiansToDegrees(std::atan2(r0.x() * r1.y() - r0.y() * r1.x(), QPointF::dotProduct(r0, r1)));
            QVERIFY2(qAbs(qAbs(turn) - 90) < 1, qPrintable(QString::number(turn)));
        }
    }

    void paintsInItsLayerColour_data()
    {
        QTest::addColumn<QString>("layer");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("layer 3") << "3" << QColor(Qt::blue);
        // Layer numbers count from 1, so layer 3 is the third colour, blue. Layer 9 has no entry
        // in a list of three and falls back to the first, red.
        QTest::newRow("outside the list") << "9" << QColor(Qt::red);
    }
    void paintsInItsLayerColour()
    {
        QFETCH(QString, layer);
        QFETCH(QColor, colour);
        // The colour list is process-wide. It is put back right after painting and before the
        // first check, because a failed check returns at once and would leave the test's colours
        // to later tests.
        const QList<QColor> kept = CommonApi::GlobalItemColor;
        CommonApi::GlobalItemColor = {Qt::red, Qt::green, Qt::blue};
        GraphicsTextItem item(shx(QStringLiteral("TL")));
        item.setIndexlayer(layer);
        QImage image(200, 200, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // The text is centred on the item's origin, so without this shift three quarters of it
        // would fall outside the image.
        painter.translate(100, 100);
        QStyleOptionGraphicsItem option;
        item.paint(&painter, &option, nullptr);
        painter.end();
        CommonApi::GlobalItemColor = kept;
        int strong = 0, other = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c == Qt::white)
                    continue;
                // Antialiased hairlines blend with the white: the layer's channel stands out.
                const int own = colour == Qt::red ? c.red() : c.blue();
                const int rest = colour == Qt::red ? c.blue() : c.red();
                // A blue line at half coverage gives about (127, 127, 255): blue leads both other
                // channels by 128, well over 40. Very faint pixels fall below the margin and count
                // as other, which is why the checks compare totals instead of asking for none.
                const bool match = own - c.green() > 40 && own - rest > 40;
                (match ? strong : other) += 1;
            }
        }
        QVERIFY2(strong > 20, qPrintable(QStringLiteral("%1 pixels in the layer colour, %2 in another").arg(strong).arg(other)));
        QVERIFY2(other < strong, qPrintable(QStringLiteral("%1 pixels in another colour").arg(other)));
    }

    void missingFontsDrawNothingAndSayWhy_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("shx") << 0;
        QTest::newRow("dot matrix") << 2;
    }
    void missingFontsDrawNothingAndSayWhy()
    {
        QFETCH(int, type);
        s_textParam p = shx(QStringLiteral("AT"));
        p.type = type;
        p.fontpath = m_dir.filePath(type == 0 ? "gone.shx" : "HZK16gone");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("gone"));
        // Each ignoreMessage call accounts for one message. A missing stroke font warns twice and
        // a missing dot-matrix font once, so the second announcement is made for type 0 only.
        if (type == 0)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("gone"));
        GraphicsTextItem item(p);
        QVERIFY(item.getListPolygon().isEmpty());
        // The error text carries the path exactly as given, which also shows that the constructor
        // did not redirect it.
        QVERIFY(item.sourceError().contains(p.fontpath));
    }

    void dotMatrixTextIsItsDots()
    {
        // 16 x 16 dots at one bit each make 32 bytes. Only the first and the last bit are set, so
        // the character has two dots in opposite corners.
        QByteArray record(32, '\0');
        record[0] = char(0x80);
        record[31] = char(0x01);
        const QString path = m_dir.filePath("HZK16");
        writeFile(path, hzkFile(16, {{1410, record}}));
        s_textParam p;
        p.type = 2;
        p.text = QStringLiteral("啊啊\n啊");
        p.fontpath = path;
        GraphicsTextItem item(p);
        const QList<QPolygonF> polys = item.getListPolygon();
        // Three characters of two dots each give 6 polygons; the line break adds none.
        QCOMPARE(polys.size(), 6);
        for (const QPolygonF &poly : polys)
            QCOMPARE(poly.boundingRect().size(), QSizeF(4, 4));
        // Dot-matrix text leaves the list of glyph centres empty, so code that reads it cannot
        // assume one entry per character.
        QVERIFY(item.getTextPosList().isEmpty());
    }

    void variableTextRegeneratesOnlyOnChange()
    {
        GraphicsTextItem item(shx(QStringLiteral("A")));
        item.setVarText(true);
        // A reference into the item's own record: the later change to textList reaches the item
        // without another setter and takes effect at the next updateText().
        s_textRule &rule = item.editPTextParam()->rules;
        rule.textList = {{{FixText, QStringLiteral("A")}}};
        // The font goes away behind the item's back: only a new layout would notice.
        item.editPTextParam()->fontpath = m_dir.filePath("vanished.shx");
        // The rules still produce the text A, so the item keeps its old outline and never looks at
        // the missing font.
        item.updateText();
        QVERIFY(!item.getListPolygon().isEmpty());
        rule.textList = {{{FixText, QStringLiteral("T")}}};
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("vanished"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("vanished"));
        item.updateText();
        QCOMPARE(item.getPTextParam()->text, QStringLiteral("T"));
        // The new text T forces a layout, which now fails. The outline of A must not stay behind
        // under a text that reads T.
        QVERIFY(item.getListPolygon().isEmpty());
    }

    void widthRatioFollowsNewWidths()
    {
        GraphicsTextItem item(trueType(QStringLiteral("AB")));
        const double w = item.width();
        item.setRotiaWidth(w);
        QCOMPARE(item.getPTextParam()->width_ratio, 1.0); // unchanged width
        // The ratio is the new width divided by w_org, which is still unset here; the ratio must
        // then stay at 1 and not become infinite.
        item.setRotiaWidth(2 * w); // no reference width: the ratio stays finite
        QCOMPARE(item.getPTextParam()->width_ratio, 1.0);
        item.genItemByParam(); // the caller lays out after the bookkeeping
        item.editPTextParam()->w_org = w;
        // With w_org set, the ratio is 3w / w = 3. setWidth also lays the text out again, while
        // setRotiaWidth only updates the ratio and leaves the layout to its caller.
        item.setWidth(3 * w);
        QCOMPARE(item.getPTextParam()->width_ratio, 3.0);
        QVERIFY(qAbs(item.width() - 3 * w) < 1e-6);
    }

    void elementSurvivesSaveAndLoad()
    {
        s_textParam p = trueType(QStringLiteral("第一行 A&B\n\"two\""));
        p.arcstart = 12.5;
        p.arcrange = 90.5;
        p.bBold = true;
        p.row_margin = 12345.678;
        p.rules.textList = {{{FixText, QStringLiteral("固定")}}, {{SerialNumber, QStringLiteral("01")}}, {{Date, QStringLiteral("d")}},
                            {{FileRead, QString()}}, {{RandCode, QStringLiteral("r")}}, {{Console, QString()}}};
        // The maps are keyed by the position of the segment in textList: the serial number is
        // segment 1, the date 2, the file 3, the random code 4 and the network input 5. Segment 0
        // is fixed text and has no entry. Moving a segment means moving its key.
        s_serialNumber s;
        s.start = 1;
        s.end = 9;
        s.bits = 2;
        p.rules.serialList.insert(1, s);
        s_datetime d;
        d.value = QStringLiteral("yyyy");
        p.rules.dateList.insert(2, d);
        s_fileRead f;
        f.filePath = m_dir.filePath("absent.txt");
        p.rules.fileread.insert(3, f);
        p.rules.randList.insert(4, QStringLiteral("xyz"));
        p.rules.netlist.insert(5, s_netRead{1, QStringLiteral("v"), {QStringLiteral("a"), QStringLiteral("b")}});
        // Made as the text page makes it: paths resolved, the network count given by the tool.
        GraphicsTextItem item{s_textParam()};
        item.setPTextParam(&p);
        item.setNetCounts(1);
        item.setIndexlayer(QStringLiteral("3"));
        const QByteArray first = save(item);
        // A line break inside an XML attribute has to be written as a character reference, because
        // a parser turns a raw one into a space and the two lines would come back as one.
        QVERIFY(first.contains("&#10;"));
        // Numbers are saved with six significant digits, so 12345.678 becomes 12345.7 and some
        // precision is lost on the first save.
        QVERIFY(first.contains("12345.7"));

        GraphicsTextItem back{s_textParam()};
        // Loading reads the file named by the FileRead segment again, so the absent file causes a
        // warning, but it must not make the load fail.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("absent.txt"));
        QVERIFY(load(back, first));
        QCOMPARE(back.getPTextParam()->text, p.text);
        QCOMPARE(back.getNetCounts(), 1);
        QCOMPARE(back.getListPolygon_text().size(), item.getListPolygon_text().size());
        // Compares saved bytes and not records: the margin is already rounded in the first save,
        // so it is the second save that must bring no further change.
        QCOMPARE(save(back), first);
    }

    void handWrittenElements_data()
    {
        QTest::addColumn<QByteArray>("element");
        QTest::newRow("bare") << QByteArray("<text x=\"5\" y=\"6\"><property/><param/></text>");
        // Unknown attributes and elements, nested ones included, must be skipped without upsetting
        // the reading of what follows.
        QTest::newRow("surplus") << QByteArray("<text x=\"5\" y=\"6\" extra=\"1\"><property m_netCounts=\"5\"/><what><x/></what>"
                                               "<param arcrange=\"0\" size=\"abc\"><netlist len=\"0\"/><other/></param></text>");
    }
    void handWrittenElements()
    {
        QFETCH(QByteArray, element);
        GraphicsTextItem item{s_textParam()};
        QVERIFY(load(item, element));
        QCOMPARE(item.pos(), QPointF(5, 6));
        // Both rows share these expectations: a missing value and an unusable one end in the same
        // default. An arcrange of 0, for instance, is replaced by 360.
        QCOMPARE(item.getBaseParam().power, 50.0);
        QCOMPARE(item.getBaseParam().speed, 0.0);
        QCOMPARE(item.getIndexlayer(), QStringLiteral("1"));
        // An element without a text attribute loads as empty text, not as the HELLO that the blank
        // item started with.
        QCOMPARE(item.getPTextParam()->text, QString());
        QCOMPARE(item.getPTextParam()->arcrange, 360.0);
        QCOMPARE(item.getPTextParam()->arcradius, 1200.0);
        // The second row stores a count of 5 but lists no network inputs, and the count comes out
        // as 0.
        QCOMPARE(item.getNetCounts(), 0);
    }

    void loadedFontPathsResolveByName_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<bool>("drawn");
        const QString app = QCoreApplication::applicationDirPath();
        QTest::newRow("ttf") << "/x/y/Arial.TTF" << app + "/fonts/ttffont/Arial.TTF" << false;
        // The build ships HZK16.
        QTest::newRow("dot matrix of another machine") << "D:/build32/fonts/HZK16" << app + "/fonts/shxfont/HZK16" << true;
        QTest::newRow("empty stays empty") << "" << "" << false;
    }
    void loadedFontPathsResolveByName()
    {
        QFETCH(QString, stored);
        QFETCH(QString, loaded);
        QFETCH(bool, drawn);
        GraphicsTextItem item{s_textParam()};
        // Announced only for rows that draw nothing; for the drawn row no such warning comes, and
        // an unmet announcement would itself fail the test.
        if (!drawn)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("draws nothing|default family"));
        QVERIFY(load(item, "<text><param type=\"2\" text=\"A\" fontpath=\"" + stored.toUtf8() + "\"/></text>"));
        QCOMPARE(item.getPTextParam()->fontpath, loaded);
        QCOMPARE(!item.outlinePath().isEmpty(), drawn);
    }

    void olderFillLayoutFillsThreeEntries()
    {
        GraphicsTextItem item{s_textParam()};
        // Here the settings sit directly on the fill element instead of in one child per entry.
        // The distance is copied to all three entries but only the first is switched on, so the
        // text is hatched once and not three times.
        QVERIFY(load(item, "<text><fill dist=\"0.5\" type=\"1\" angle=\"45\" enableFill=\"1\" enableOutline=\"1\" indent=\"0\" index=\"0\" useCustom=\"0\"/></text>"));
        const QList<fillParam> f = item.getFillParams();
        QCOMPARE(f.size(), 3);
        QCOMPARE(f[0].dist, 0.5f);
        QCOMPARE(f[1].dist, 0.5f);
        QVERIFY(f[0].enableFill && !f[1].enableFill && !f[2].enableFill);
        QVERIFY(item.getFill().enableFill);
    }

    void customInputNamesStayInTheirFolder()
    {
        const QString folder = TextRuleEngine::customFolder();
        writeFile(folder + "/a.txt", "l1\nl2\n");
        GraphicsTextItem item{s_textParam()};
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("leaves"));
        // Stored names start with a slash but are taken relative to the custom folder. After
        // resolving .. the second name lies outside that folder, so it is dropped with a warning
        // while the load itself succeeds.
        QVERIFY(load(item, "<text><param><customfile len=\"2\" index0=\"0\" filePath0=\"/a.txt\" index1=\"1\" filePath1=\"/../../escape.txt\"/></param></text>"));
        const QMap<int, s_fileRead> custom = item.getPTextParam()->rules.customfile;
        QCOMPARE(custom[0].filePath, QDir::cleanPath(folder) + "/a.txt");
        // The line break at the end of the file does not produce a third, empty line.
        QCOMPARE(custom[0].lines, (QStringList{"l1", "l2"}));
        QVERIFY(custom[1].filePath.isEmpty());
        // The refused entry stays in the map with a single empty line. An absent key would yield
        // an empty list instead, so this check also shows that index 1 was kept and later segments
        // keep their numbers.
        QCOMPARE(custom[1].lines, QStringList{QString()});
        // Saved again relative to the folder.
        QVERIFY(save(item).contains("filePath0=\"/a.txt\""));
    }

    void loaderBuildsTextElements()
    {
        DrawScene scene;
        const QByteArray doc = "<canvas width=\"5000\" height=\"5000\"><text x=\"1\" y=\"2\"><param text=\"Hi\" type=\"1\" size=\"40\" fontpath=\"DejaVuSans.ttf\"/></text></canvas>";
        ProjectLoader::Result loaded = ProjectLoader().load(doc);
        QVERIFY2(loaded.ok, qPrintable(loaded.error));
        // load() only builds the items; assemble() puts them into the scene, and loaded.items is
        // filled for the checks only after it.
        QVERIFY(ProjectLoader::assemble(loaded, &scene));
        QCOMPARE(loaded.items.size(), 1);
        auto *text = dynamic_cast<GraphicsTextItem *>(loaded.items.first());
        QVERIFY(text);
        QCOMPARE(text->getListPolygon_text().size(), 2);
        QCOMPARE(text->getPTextParam()->fontpath, dejaVu());
        // The list is emptied before its items are deleted, so loaded holds no dangling pointers.
        // A QGraphicsItem takes itself out of its scene when it is destroyed.
        qDeleteAll(std::exchange(loaded.items, {}));
    }

    void duplicateKeepsTransformAndArray()
    {
        GraphicsTextItem item(trueType(QStringLiteral("AB")));
        item.setRotate(30);
        item.setArrayGrid(2, 1, 600, 0, 0);
        // The array settings take effect on the outline only with the next layout, so without this
        // call the list would still hold the two glyphs of a single copy.
        item.genItemByParam();
        item.setPos(70, 80);
        QCOMPARE(item.getListPolygon_text().size(), 4); // two glyphs in each of two copies
        // The duplicate belongs to no scene, so the caller owns it and the unique_ptr deletes it.
        std::unique_ptr<QGraphicsItem> copy(item.duplicate());
        auto *text = dynamic_cast<GraphicsTextItem *>(copy.get());
        QVERIFY(text);
        QCOMPARE(text->pos(), item.pos());
        QCOMPARE(text->getRotate(), 30.0);
        QCOMPARE(text->frameTransform(), item.frameTransform());
        QCOMPARE(text->arrayCols(), 2);
        QCOMPARE(text->getListPolygon_text(), item.getListPolygon_text());
        QCOMPARE(text->getPTextParam()->text, item.getPTextParam()->text);
    }

    // Projects of many elements are read in parallel stretches on the pool.
    void manyTextsLoadOnThePool()
    {
        QByteArray doc = "<canvas width=\"5000\" height=\"5000\">";
        for (int i = 0; i < 400; ++i) {
            // Odd elements are TrueType with a different text each, even ones are strokes whose
            // font path comes from another machine, so both font kinds are laid out side by side.
            if (i % 2)
                doc += "<text x=\"" + QByteArray::number(i) + "\"><param text=\"AB" + QByteArray::number(i) + "\" type=\"1\" size=\"30\" fontpath=\"DejaVuSans.ttf\"/></text>";
            else
                doc += "<text><param text=\"TALT\" type=\"0\" size=\"30\" fontpath=\"C:/fonts/strokes.shx\"/></text>";
        }
        doc += "</canvas>";
        // Must come before load(): the stroke font is found by its file name under this root, and
        // the threads read the root while they lay texts out.
        useFontsRoot();
        DrawScene scene;
        ProjectLoader::Result loaded = ProjectLoader().load(doc);
        QVERIFY2(loaded.ok, qPrintable(loaded.error));
        QVERIFY(ProjectLoader::assemble(loaded, &scene));
        QCOMPARE(loaded.items.size(), 400);
        for (QGraphicsItem *it : std::as_const(loaded.items)) {
            auto *text = dynamic_cast<GraphicsTextItem *>(it);
            QVERIFY(text);
            QVERIFY(!text->getListPolygon().isEmpty());
        }
        qDeleteAll(std::exchange(loaded.items, {}));
    }

    // 60 TrueType texts of 10,000 CJK characters, each under its own cap, took 6.4 GB and crashed;
    // 160 SHX texts of 10,000 letters took 55 s. The texts of an open share one budget: those past
    // it are kept, with their content, without an outline, in document order however the document
    // was read; the operator is told how many in one note.
    void textsPastTheOpensBudgetKeepNoOutline_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("parallel");
        QTest::newRow("TrueType, one pass") << 1 << false;
        QTest::newRow("TrueType, stretches") << 1 << true;
        QTest::newRow("SHX, one pass") << 0 << false;
        QTest::newRow("SHX, stretches") << 0 << true;
        QTest::newRow("dot matrix, stretches") << 2 << true;
    }
    void textsPastTheOpensBudgetKeepNoOutline()
    {
        QFETCH(int, type);
        QFETCH(bool, parallel);
        useFontsRoot();
        // Every row of the dot-matrix letters inked.
        FontFixtures::writeFile(CommonApi::GlobalFontsRootPath + "/shxfont/ASC16_8",
                                FontFixtures::ascFile(16, 8, {{'T', QByteArray(16, '\x18')}, {'A', QByteArray(16, '\x66')}, {'L', QByteArray(16, '\x60')}}));
        const QByteArray font = type == 1 ? "DejaVuSans.ttf" : type == 0 ? "strokes.shx" : "ASC16_8";
        const QByteArray element = "<text><param text=\"TALT\" type=\"" + QByteArray::number(type)
                                   + "\" size=\"30\" fontpath=\"" + font + "\"/></text>";
        constexpr int kTexts = 300;
        const QByteArray doc = "<canvas width=\"5000\" height=\"5000\">" + element.repeated(kTexts) + "</canvas>";
        // What one text holds, laid out without a budget, and what it is charged.
        qint64 points = 0, perText = 0;
        {
            // The reference is read with default options, whose budget one short text does not
            // exhaust, so the number of points is that of a complete layout.
            ProjectLoader::Result one = ProjectLoader().load("<canvas>" + element + "</canvas>");
            QVERIFY(one.ok);
            for (const QPolygonF &poly : dynamic_cast<GraphicsTextItem *>(one.nodes.first().shape)->getListPolygon())
                points += poly.size();
            one.discard();
        }
        QVERIFY(points > 0);
        // Charged as many points as the text holds (a dot matrix: its dots' path elements).
        perText = points;
        ProjectLoader::Options options;
        options.parallel = parallel;
        // Outlines: room for ten texts and a half; SHX: a small stroke budget.
        if (type == 0)
            options.budget[LoadBudget::Strokes] = 1000;
        else
            options.budget[LoadBudget::Points] = 10 * perText + perText / 2;
        // Both reading modes get the same document and budget and must meet the same expectations,
        // so charging has to follow document order and not the order in which threads finish.
        ProjectLoader::Result read = ProjectLoader(options).load(doc);
        QVERIFY2(read.ok, qPrintable(read.error));
        QCOMPARE(read.nodes.size(), kTexts);
        int full = 0, partial = 0, empty = 0;
        for (int i = 0; i < kTexts; ++i) {
            auto *text = dynamic_cast<GraphicsTextItem *>(read.nodes.at(i).shape);
            QVERIFY(text);
            QCOMPARE(text->getPTextParam()->text, QStringLiteral("TALT")); // kept for saving
            qint64 held = 0;
            for (const QPolygonF &poly : text->getListPolygon())
                held += poly.size();
            // 0 is a complete outline, 2 none at all and 1 anything between. The number is
            // compared with the unbudgeted reference, so a shortened text cannot pass as a full
            // one.
            const int kind = held == points ? 0 : held == 0 ? 2 : 1;
            // Full ones first, at most one cut short, then empty ones.
            QVERIFY2(kind == 0 ? partial + empty == 0 : kind == 1 ? partial + empty == 0 : true, qPrintable(QString::number(i)));
            (kind == 0 ? full : kind == 1 ? partial : empty)++;
        }
        // The exact number is known only where the budget was given in points. For stroke fonts
        // the limit counts strokes, so it is only required that some texts fit and some do not.
        if (type != 0)
            QCOMPARE(full, 10);
        QVERIFY(full > 0 && empty > 0);
        // Shortened and empty texts are reported together. With ten complete texts out of 300, the
        // note has to name 290.
        const QString told = QString::number(partial + empty) + (type != 0 ? QStringLiteral(" 个文字") : QStringLiteral(" 个 SHX 文字"));
        QVERIFY2(read.budgetNote.contains(told), qPrintable(read.budgetNote));
        // These nodes were never assembled into a scene, so the result still holds their shapes
        // and discard() releases them.
        read.discard();
    }

    // One such text in a 4 x 4 array took 13 s and 5.6 GB: the copies are charged too. Copies the
    // open's budget does not cover keep the text without content (it was refused with the open).
    void arrayCopiesPastTheOpensBudgetKeepTheTextWithoutContent()
    {
        const QByteArray text = "<text><array m_array_cols=\"4\" m_array_rows=\"4\" m_array_col_margin=\"400\" "
                                "m_array_row_margin=\"400\" m_array_mode=\"0\"><array_offset><data0 x0=\"0\" y0=\"0\"/>"
                                "</array_offset></array><param text=\"TALT\" type=\"1\" size=\"30\" fontpath=\""
                                + dejaVu().toUtf8() + "\"/></text>";
        ProjectLoader::Result free = ProjectLoader().load("<canvas>" + text + "</canvas>");
        QVERIFY2(free.ok, qPrintable(free.error));
        // This total already covers all sixteen copies, so half of it leaves room for about eight.
        qint64 points = 0;
        for (const QPolygonF &poly : dynamic_cast<GraphicsTextItem *>(free.nodes.first().shape)->getListPolygon())
            points += poly.size();
        free.discard();
        ProjectLoader::Options options;
        // Only the outline entry of the budget is narrowed; the other entries keep their defaults.
        options.budget[LoadBudget::Outlines] = points / 2; // half of what the sixteen copies hold
        ProjectLoader::Result kept = ProjectLoader(options).load("<canvas>" + text + "</canvas>");
        QVERIFY2(kept.ok, qPrintable(kept.error));
        auto *shape = dynamic_cast<GraphicsTextItem *>(kept.nodes.first().shape);
        // Running out of budget for copies is not a load error: the item has no outline, but its
        // array settings and text remain, so the element can still be saved as it was.
        QVERIFY(shape->keptWithoutContent());
        QVERIFY(shape->getListPolygon().isEmpty());
        QCOMPARE(shape->arrayCols(), 4);
        QCOMPARE(shape->getPTextParam()->text, QStringLiteral("TALT"));
        QVERIFY2(kept.budgetNote.contains(QStringLiteral("1 个图形")), qPrintable(kept.budgetNote));
        kept.discard();
    }

    void facadePlacesTextAtTheCentre()
    {
        Gravcore core;
        QGraphicsView *view = core.CreateGraphicsView();
        // The spy has to exist before the text is added, as it records only signals sent after its
        // creation.
        QSignalSpy added(&core, &Gravcore::itemAdded);
        core.addTextToScene(QStringLiteral("AB"));
        QCOMPARE(added.count(), 1);
        auto *text = dynamic_cast<GraphicsTextItem *>(added.first().first().value<QGraphicsItem *>());
        QVERIFY(text);
        QCOMPARE(text->scene(), view->scene());
        QVERIFY(text->isSelected());
        QCOMPARE(text->getListPolygon_text().size(), 2);
        core.setTextMulAlign(text, 2);
        QCOMPARE(text->getPTextParam()->direction, 2);
        core.setTextColMargin(text, 1.5);
        // The facade scales the margin before storing it: 1.5 is kept as 1.5 x 50 = 75 in the
        // record.
        QCOMPARE(text->getPTextParam()->col_margin, 75.0);
    }

    void textToolsMakeOneTextOrConsumeRecords()
    {
        DrawScene scene;
        QSignalSpy added(&scene, &DrawScene::itemAdded);
        QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
        press.setButton(Qt::LeftButton);
        press.setScenePos(QPointF(10, 20));
        // findTool hands out the tool registered for a shape, not a new one, so parameters set
        // here stay with the tool after the press and after this test.
        auto *single = static_cast<TextTool *>(DrawTool::findTool(DrawShape::text));
        auto *many = static_cast<TextTool *>(DrawTool::findTool(DrawShape::textM));
        QVERIFY(single && many);
        single->setTextParams({trueType(QStringLiteral("A"))});
        single->setNetCounts(2);
        single->mousePressEvent(&press, &scene);
        single->mousePressEvent(&press, &scene);
        QCOMPARE(added.count(), 2); // the buffer stays: the same text again
        auto *text = dynamic_cast<GraphicsTextItem *>(added.first().first().value<QGraphicsItem *>());
        QVERIFY(text);
        QCOMPARE(text->pos(), QPointF(10, 20));
        QCOMPARE(text->getNetCounts(), 2);
        // The spy stores bare pointers, so the items are deleted before clear() drops the last
        // record of them.
        for (const QList<QVariant> &args : std::as_const(added))
            delete args.first().value<QGraphicsItem *>();
        added.clear();
        many->setTextParams({trueType(QStringLiteral("A")), trueType(QStringLiteral("B"))});
        many->mousePressEvent(&press, &scene);
        // The tool for textM behaves differently: one press empties the whole list of records,
        // both A and B, and adds no item to the scene.
        QCOMPARE(added.count(), 0);
        QVERIFY(many->textParams().isEmpty());
    }

    void facadeDefaultRecordIsItsOwn()
    {
        Gravcore core;
        // Without an item the facade returns the default record by value, so the caller may change
        // its copy and the next call must still give the original defaults.
        s_textParam p = core.getTextParam(nullptr);
        QCOMPARE(p.text, QStringLiteral("HELLO"));
        p.text = QStringLiteral("changed");
        QCOMPARE(core.getTextParam(nullptr).text, QStringLiteral("HELLO"));
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated moc
// code has to be included below, after the class definition, for its meta-object to be compiled
// and linked.
VARNEX_TEST_MAIN(TestTextItem)
#include "tst_textitem.moc"
