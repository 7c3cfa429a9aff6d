/*
 * Checks AiPsParser from its parts up to whole files: the token scanner against a regular
 * expression, the decoders on short inputs, the drawing operators on outlines worked out by hand,
 * and packed files against the same drawing unpacked. The helpers encode data the way such files
 * carry it, and describe turns parsed paths into text for comparison. Bounding boxes are also
 * compared with Ghostscript's where it is installed. In the expected outlines y is negated,
 * because the parser returns it that way.
 */
#include "TestEnvironment.h"

#include "vector/AiPsParser.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One subpath as its points (curve control points included) and whether it is closed.
struct Sub
{
    QList<QPointF> points;
    bool closed = false;
};

// Walks the raw path elements, so the control points of a curve show up as points and the curve
// operators can be told apart. Flattened polygons would hide them.
QList<Sub> subpaths(const QPainterPath &path)
{
    QList<Sub> out;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        // The second condition makes sure that out.last() below has an entry even if a path did
        // not begin with a move.
        if (e.isMoveTo() || out.isEmpty())
            out.append(Sub{});
        out.last().points.append(QPointF(e.x, e.y));
    }
    // More than two points are required, so a line that runs back to its own start does not count
    // as closed.
    for (Sub &s : out)
        s.closed = s.points.size() > 2 && s.points.first() == s.points.last();
    return out;
}

// Joins points with commas, subpaths with a bar and paths with a semicolon. "h" marks a closed
// subpath, F a filled path and S a stroked one, as in "0 0,10 0,10 -10,0 0 h F".
QString describe(const QList<ParsedPath> &paths)
{
    QStringList parts;
    for (const ParsedPath &p : paths) {
        QStringList subs;
        for (const Sub &s : subpaths(p.path)) {
            QStringList pts;
            for (const QPointF &pt : s.points)
                pts.append(QStringLiteral("%1 %2").arg(pt.x() + 0.0).arg(pt.y() + 0.0)); // no "-0"
            subs.append(pts.join(QLatin1Char(',')) + (s.closed ? QStringLiteral(" h") : QString()));
        }
        parts.append(subs.join(QLatin1String(" | ")) + (p.filled ? QStringLiteral(" F") : QStringLiteral(" S")));
    }
    return parts.join(QLatin1String(" ; "));
}

// Without this header parse returns nothing, so each drawing given to it needs one.
QByteArray ps(const QByteArray &body)
{
    return "%!PS-Adobe-3.0\n" + body + "\n";
}

// Plain drawing used behind every kind of packing: a compound path, a curve and a stroked line.
const QByteArray kDrawing = "0 0 m 100 0 l 100 100 l 0 100 l h 20 20 m 80 20 l 80 80 l 20 80 l h f\n"
                            "200 0 m 200 50 250 50 250 0 c 250 -20 v f\n"
                            "0 200 m 100 250 l S\n";

QByteArray zlibStream(const QByteArray &data)
{
    return qCompress(data, 9).mid(4); // qCompress puts a 4-byte size in front of the zlib stream
}

// Writes four bytes as five base-85 digits. A last group of n bytes is padded with zeros and cut
// to n + 1 digits: the single byte "o" is 0x6F000000, whose leading digits are 35 and 57, written
// "DZ".
QByteArray ascii85(const QByteArray &data)
{
    QByteArray out;
    for (qsizetype i = 0; i < data.size(); i += 4) {
        const int n = int(qMin<qsizetype>(4, data.size() - i));
        quint32 v = 0;
        for (int k = 0; k < 4; ++k)
            v = v << 8 | (k < n ? uchar(data[i + k]) : 0);
        // The short form z stands for four zero bytes, so a partial group of zeros must be written
        // out in digits.
        if (n == 4 && v == 0) {
            out.append('z');
            continue;
        }
        char digits[5];
        // The remainder gives the lowest digit first, so the array is filled from its end.
        for (int k = 4; k >= 0; --k) {
            digits[k] = char('!' + v % 85);
            v /= 85;
        }
        out.append(digits, n + 1);
    }
    return out + "~>";
}

QByteArray asciiHex(const QByteArray &data)
{
    return data.toHex(' ') + ">";
}

// A length byte below 128 means copy that many plus one, one above 128 means repeat the next byte
// 257 minus it times, and 128 ends the data. Three equal bytes become 254 and the byte.
QByteArray runLength(const QByteArray &data)
{
    QByteArray out;
    for (qsizetype i = 0; i < data.size();) {
        qsizetype run = 1;
        // A run stops at 128 bytes, giving 129 as the length byte. One more would give 128, the
        // end mark.
        while (i + run < data.size() && run < 128 && data[i + run] == data[i])
            ++run;
        if (run >= 2) {
            out.append(char(257 - run)).append(data[i]);
            i += run;
        } else {
            // Copies up to 128 bytes without looking for runs among them; the output is larger
            // than it could be but decodes to the same data.
            const qsizetype n = qMin<qsizetype>(128, data.size() - i);
            out.append(char(n - 1)).append(data.mid(i, n));
            i += n;
        }
    }
    return out + char(128);
}

// Returns an empty array when the zstd program cannot be started, which callers take as a sign to
// leave their case out.
QByteArray zstdCommand(const QByteArray &data)
{
    QProcess p;
    p.start(QStringLiteral("zstd"), {QStringLiteral("-q"), QStringLiteral("-c")});
    if (!p.waitForStarted())
        return {};
    p.write(data);
    // Tells zstd that its input is complete; it would otherwise go on waiting for more and not
    // finish.
    p.closeWriteChannel();
    p.waitForFinished();
    return p.readAllStandardOutput();
}

// The bounding box Ghostscript draws for a PostScript file: llx lly urx ury.
QRectF ghostscriptBox(const QByteArray &program)
{
    // Any failure here gives a null rectangle, which the caller's isValid check turns into a test
    // failure.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("in.ps"));
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(program);
    f.close();
    QProcess p;
    p.start(QStringLiteral("gs"), {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dNOPAUSE"),
                                   QStringLiteral("-dBATCH"), QStringLiteral("-sDEVICE=bbox"), file});
    p.waitForFinished(30000);
    // The bbox device reports on standard error, so that channel has to be read too.
    const QString out = QString::fromLatin1(p.readAllStandardError() + p.readAllStandardOutput());
    // The high resolution line carries decimals; the plain bounding box is rounded to whole units
    // and too coarse for the comparison.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("%%HiResBoundingBox: ([-\\d.]+) ([-\\d.]+) ([-\\d.]+) ([-\\d.]+)")).match(out);
    if (!m.hasMatch())
        return {};
    return QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                  QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
}

} // namespace

class TestAiPsParser : public QObject
{
    Q_OBJECT
private slots:
    void operatorsGiveHandComputedOutlines_data()
    {
        QTest::addColumn<QByteArray>("program");
        QTest::addColumn<QString>("expected");
        QTest::newRow("stroke stays open") << QByteArray("10 20 m 30 40 l S") << "10 -20,30 -40 S";
        // s returns to the first point before stroking, which adds 10 -20 at the end. S in the row
        // above does not.
        QTest::newRow("s closes") << QByteArray("10 20 m 30 40 l 50 20 l s") << "10 -20,30 -40,50 -20,10 -20 h S";
        // B leaves the outline at three points, in contrast to f, which closes it.
        QTest::newRow("B fills and stays open") << QByteArray("10 20 m 30 40 l 50 20 l B") << "10 -20,30 -40,50 -20 F";
        QTest::newRow("b closes") << QByteArray("10 20 m 30 40 l 50 20 l b") << "10 -20,30 -40,50 -20,10 -20 h F";
        QTest::newRow("compound path keeps both subpaths")
            << QByteArray("0 0 m 10 0 l 10 10 l h 2 2 m 8 2 l 8 8 l h f")
            << "0 0,10 0,10 -10,0 0 h | 2 -2,8 -2,8 -8,2 -2 h F";
        QTest::newRow("fill closes every subpath")
            << QByteArray("0 0 m 10 0 l 10 10 l 2 2 m 8 2 l 8 8 l f")
            << "0 0,10 0,10 -10,0 0 h | 2 -2,8 -2,8 -8,2 -2 h F";
        QTest::newRow("re") << QByteArray("0 0 10 10 re f") << "0 0,10 0,10 -10,0 -10,0 0 h F";
        // re does not finish the path: the move after it opens a second subpath, and one S paints
        // both.
        QTest::newRow("re then a line adds a subpath") << QByteArray("0 0 10 10 re 20 0 m 30 5 l S")
                                                       << "0 0,10 0,10 -10,0 -10,0 0 h | 20 0,30 -5 S";
        // v has two points for a curve that needs three and uses the current point as first
        // control point, hence 0 0 twice.
        QTest::newRow("v takes the current point") << QByteArray("0 0 m 10 10 20 0 v S") << "0 0,0 0,10 -10,20 0 S";
        // y uses its end point as second control point too, hence 20 0 twice.
        QTest::newRow("y repeats the end") << QByteArray("0 0 m 5 10 20 0 y S") << "0 0,5 -10,20 0,20 0 S";
        QTest::newRow("c") << QByteArray("0 0 m 0 10 20 10 20 0 c S") << "0 0,0 -10,20 -10,20 0 S";
        // Both control points lie on the line between the ends, so the curve is reduced to a
        // single line.
        QTest::newRow("straight curve is a line") << QByteArray("0 0 m 10 0 20 0 30 0 c S") << "0 0,30 0 S";
        // m needs two operands and finds one. The 5 stays the last, so the point is 0 5 and not 5
        // 0.
        QTest::newRow("missing operands are zeros in front") << QByteArray("5 m 10 10 l S") << "0 -5,10 -10 S";
        QTest::newRow("colour and text operators skipped")
            << QByteArray("1 0 0 rg 0.5 G /F1 12 Tf BT (Hello) Tj ET 0 0 m 10 0 l 10 10 l f")
            << "0 0,10 0,10 -10,0 0 h F";
        // Had the two 7s survived the name, m would have taken 7 3. It finds just the 3 and starts
        // at 0 3.
        QTest::newRow("literal name clears the operands") << QByteArray("7 7 /Name 3 m 4 4 l S") << "0 -3,4 -4 S";
        QTest::newRow("degenerate fill emits nothing") << QByteArray("0 0 m 0 0 l f") << "";
        QTest::newRow("newpath discards") << QByteArray("0 0 m 10 10 l n 5 5 m 6 6 l S") << "5 -5,6 -6 S";
        QTest::newRow("unpainted tail is dropped") << QByteArray("0 0 m 10 10 l S 5 5 m 9 9 l") << "0 0,10 -10 S";
        QTest::newRow("full operator names")
            << QByteArray("newpath 0 0 moveto 10 0 lineto 10 10 lineto closepath fill 0 20 moveto 5 20 lineto stroke")
            << "0 0,10 0,10 -10,0 0 h F ; 0 -20,5 -20 S";
        // The open bracket does not swallow the rest of the program: the words after it are
        // skipped and the second line is drawn.
        QTest::newRow("unterminated string") << QByteArray("0 0 m 10 10 l S (never closed 20 20 m 30 30 l S")
                                             << "0 0,10 -10 S ; 20 -20,30 -30 S";
        // The 1 is left over from the dictionary. m takes the two operands nearest to it, so the
        // start is still 0 0.
        QTest::newRow("unterminated dictionary") << QByteArray("<< /A 1 0 0 m 10 10 l S") << "0 0,10 -10 S";
        QTest::newRow("huge and nan numbers are no coordinates") << QByteArray("0 0 m 1e400 nan l 10 10 l S")
                                                                 << "0 0,10 -10 S";
        QTest::newRow("points out of range are left out") << QByteArray("0 0 m 1e200 0 l 1e200 1e200 l 10 10 l S")
                                                          << "0 0,10 -10 S";
        QTest::newRow("array is one operand") << QByteArray("[1 2] 0 d 0 0 m 3 3 l S") << "0 0,3 -3 S";
        // -1e1 is -10, and negating y makes it 10.
        QTest::newRow("signs and bare points") << QByteArray("-.5 +.25 m +10 -1e1 l S") << "-0.5 -0.25,10 10 S";
        // The lone minus costs the operands before it: m starts at 0 0 and not at 1 1.
        QTest::newRow("sign alone is no number") << QByteArray("1 1 - m 5 5 l S") << "0 0,5 -5 S";
    }

    void operatorsGiveHandComputedOutlines()
    {
        QFETCH(QByteArray, program);
        QFETCH(QString, expected);
        AiPsParser parser;
        QCOMPARE(describe(parser.parse(ps(program))), expected);
    }

    // The texts are chosen to be awkward: nested and unclosed brackets, escapes, and tokens that
    // touch one another.
    void scannerFindsWhatTheTokenPatternFinds_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("drawing") << kDrawing;
        QTest::newRow("every alternative")
            << QByteArray("%comment\n(str \\) esc) [1 2 [3] << /A 1 >> <ab> <<x> {proc {in} } ] } word/x 1.5e3 \f\v.");
        QTest::newRow("unclosed and stray") << QByteArray(") > ( a ( b) \\\n) [ no end { open < also\n(x\\\ny)");
        QTest::newRow("latin-1 bytes") << QByteArray("\xe9t\xe9 12 m\x80\xff (\xa0) %\xff\n\x00 0 l");
    }

    // kTokenRe serves as the reference for scanTokens. Latin-1 maps each byte to one character and
    // back, so both see the same text and the tokens can be compared byte for byte.
    void scannerFindsWhatTheTokenPatternFinds()
    {
        QFETCH(QByteArray, text);
        QList<QByteArray> expected;
        const QString latin = QString::fromLatin1(text);
        QRegularExpressionMatchIterator it = AiPsParser::kTokenRe.globalMatch(latin);
        while (it.hasNext())
            expected.append(it.next().captured(0).toLatin1());
        QCOMPARE(AiPsParser::scanTokens(text), expected);
    }

    // A drawing of many outlines comes back in drawing order, each with its own paint, the
    // degenerate ones left out, however the outlines are shared out to be built.
    void manyOutlinesKeepTheirOrder()
    {
        QByteArray program;
        // Remembers which i should survive. Since i = 3 is dropped, paths.at(3) must be the
        // outline made for i = 4.
        QList<int> kept;
        for (int i = 0; i < 9001; ++i) {
            const QByteArray x = QByteArray::number(i);
            if (i % 7 == 3) {
                program += x + " 5 m " + x + " 5 l f\n"; // no extent: dropped
                continue;
            }
            // Odd numbers are stroked and even ones filled, so an outline that changed places with
            // its neighbour would show in its paint as well as its x.
            program += x + " 0 m " + QByteArray::number(i + 1) + " 0 l " + QByteArray::number(i + 1) + " 2 l "
                       + (i % 2 ? "S\n" : "f\n");
            kept.append(i);
        }
        const QList<ParsedPath> paths = AiPsParser().parse(ps(program));
        // Has to hold before the loop, which uses the index of one list in the other.
        QCOMPARE(paths.size(), kept.size());
        for (qsizetype k = 0; k < paths.size(); ++k) {
            const int i = kept.at(k);
            QCOMPARE(paths.at(k).path.elementAt(0).x, double(i));
            QCOMPARE(paths.at(k).filled, i % 2 == 0);
            QCOMPARE(paths.at(k).path.elementCount(), i % 2 ? 3 : 4); // a fill closes its outline
        }
    }

    void drawingPartRunsFromEndSetup()
    {
        AiPsParser parser;
        // The three lines end at 50, 10 and 70, so the result shows which part was read: neither
        // the setup nor what follows the page trailer.
        const QByteArray text = ps("0 0 m 50 50 l S\n%%EndSetup\n0 0 m 10 10 l S\n%%PageTrailer\n0 0 m 70 70 l S");
        QCOMPARE(describe(parser.parse(text)), QStringLiteral("0 0,10 -10 S"));
        QVERIFY(parser.parse("no header 0 0 m 10 10 l S").isEmpty());
    }

    void boxMatchesGhostscript_data()
    {
        QTest::addColumn<QByteArray>("program");
        QTest::newRow("compound") << QByteArray("newpath 10 20 moveto 110 20 lineto 110 70 lineto 10 70 lineto closepath "
                                                "30 30 moveto 60 30 lineto 60 60 lineto closepath fill");
        // The control points reach y 200 and 50, but the curves themselves just 175 and 62.5. A
        // box taken from the control points would not match.
        QTest::newRow("curves") << QByteArray("newpath 100 100 moveto 100 200 300 200 300 100 curveto "
                                              "250 50 150 50 100 100 curveto closepath fill");
        QTest::newRow("two paths") << QByteArray("newpath 5 5 moveto 50 5 lineto 50 40 lineto fill "
                                                 "newpath 200 300 moveto 260 300 lineto 230 350 lineto fill");
    }

    void boxMatchesGhostscript()
    {
        QFETCH(QByteArray, program);
        if (QStandardPaths::findExecutable(QStringLiteral("gs")).isEmpty())
            QSKIP("Ghostscript is not installed");
        // showpage is added for Ghostscript alone, whose bbox device reports when a page is put
        // out.
        const QRectF gs = ghostscriptBox(ps(program + "\nshowpage"));
        QVERIFY(gs.isValid());
        AiPsParser parser;
        // Starts as a null rectangle, which a union ignores, so 0 0 does not get into the box.
        QRectF ours;
        for (const ParsedPath &p : parser.parse(ps(program)))
            ours |= p.path.boundingRect();
        // Our y is the page's negated.
        const QRectF flipped(ours.left(), -ours.bottom(), ours.width(), ours.height());
        // After the flip top() is the lowest y of the page on both sides, because ghostscriptBox
        // builds its rectangle from the lower left corner.
        QVERIFY2(qAbs(flipped.left() - gs.left()) < 0.05 && qAbs(flipped.top() - gs.top()) < 0.05
                     && qAbs(flipped.right() - gs.right()) < 0.05 && qAbs(flipped.bottom() - gs.bottom()) < 0.05,
                 qPrintable(QStringLiteral("ours %1 %2 %3 %4").arg(flipped.left()).arg(flipped.top())
                                .arg(flipped.right()).arg(flipped.bottom())));
    }

    void packedDrawingGivesThePlainOutlines_data()
    {
        QTest::addColumn<QByteArray>("file");
        const QByteArray head = "%!PS-Adobe-3.0\n%%Creator: test\n";
        // A complete program with its own header is packed, as the unpacked data is parsed like a
        // file of its own.
        const QByteArray body = ps(kDrawing);
        const QByteArray zstd = zstdCommand(body);
        // Without the zstd program the row is left out and the others still run.
        if (!zstd.isEmpty()) {
            // Private data split over two streams: the marker's tail and the whole next stream.
            const qsizetype cut = zstd.size() / 2;
            // The marker is 20 characters long and counts as part of the first stream, hence cut +
            // 20. The second stream has no marker and must still be joined to the first before
            // unpacking.
            QTest::newRow("zstd private data")
                << head + "<</Length " + QByteArray::number(cut + 20) + ">>stream\n%AI24_ZStandard_Data" + zstd.left(cut)
                       + "\nendstream\n<</Length " + QByteArray::number(zstd.size() - cut) + ">>stream\n"
                       + zstd.mid(cut) + "\nendstream\n";
        }
        const QByteArray z = zlibStream(body);
        // The length is a reference and cannot be used, so the data runs to "endstream", here with
        // no line break in front.
        QTest::newRow("zlib private data")
            << head + "<</Length 6 0 R>>stream\n%AI9_CompressedData" + z + "endstream\n";
        // Filters are undone in the order they are listed, so the data is deflated first and then
        // written as ASCII85.
        QTest::newRow("ascii85 and flate")
            << head + "<</Filter [/ASCII85Decode /FlateDecode]>>stream\n" + ascii85(z) + "\nendstream\n";
        QTest::newRow("flate without a blank before the next key")
            << head + "<</Filter/FlateDecode/Length " + QByteArray::number(z.size()) + ">>stream\n" + z + "\nendstream\n";
        QTest::newRow("ascii hex") << head + "<</Filter /AHx>>stream\n" + asciiHex(body) + "\nendstream\n";
        QTest::newRow("run length") << head + "<</Filter /RunLengthDecode>>stream\n" + runLength(body) + "\nendstream\n";
        // The first stream decodes to mere text. It must neither be drawn nor keep the marked
        // stream after it from being found.
        QTest::newRow("marker after a filtered stream")
            << head + "<</Filter /AHx>>stream\n" + asciiHex("junk") + "\nendstream\n<<>>stream\n%AI9_CompressedData" + z
                   + "endstream\n";
    }

    void packedDrawingGivesThePlainOutlines()
    {
        QFETCH(QByteArray, file);
        AiPsParser plain;
        const QString expected = describe(plain.parse(ps(kDrawing)));
        // Two empty strings would also be equal, so the plain drawing has to give something first.
        QVERIFY(!expected.isEmpty());
        AiPsParser parser;
        QCOMPARE(describe(parser.parse(file)), expected);
        QVERIFY(parser.errorString().isEmpty());
    }

    void decoders_data()
    {
        QTest::addColumn<QString>("decoder");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("output");
        QTest::newRow("a85 without end mark") << "a85" << QByteArray("87cURD]j7BEbo80") << QByteArray("Hello world!");
        // "87cUR" is "Hell", and the two digits left over give one byte, the "o".
        QTest::newRow("a85 partial group") << "a85" << QByteArray("87cURDZ~>") << QByteArray("Hello");
        QTest::newRow("a85 z") << "a85" << QByteArray("z~>") << QByteArray(4, '\0');
        // z is allowed between groups but not within one. As with the other malformed inputs here,
        // the whole result is empty and not just the bad group.
        QTest::newRow("a85 z inside a group") << "a85" << QByteArray("87czURD~>") << QByteArray();
        // Digits run from ! to u, so v is out of range.
        QTest::newRow("a85 bad byte") << "a85" << QByteArray("87cURv~>") << QByteArray();
        QTest::newRow("a85 tilde alone") << "a85" << QByteArray("87cUR~x") << QByteArray();
        // Blanks and the case of digits do not matter. The last 6 has no partner and is left out
        // instead of being padded with a zero.
        QTest::newRow("hex odd digit dropped") << "hex" << QByteArray("48 65 6c6C 6") << QByteArray("Hell");
        QTest::newRow("hex end mark") << "hex" << QByteArray("4142>4344") << QByteArray("AB");
        // 2 copies three bytes, 0xfd is 253 and repeats x 257 - 253 = 4 times, and 0x80 ends the
        // data before "zz". The literals are split so that "abc" is not read as part of the hex
        // escape.
        QTest::newRow("rl copy and repeat") << "rl" << QByteArray("\x02" "abc" "\xfd" "x" "\x80" "zz", 9) << QByteArray("abcxxxx");
        // 5 announces six bytes where two are left, and the incomplete copy is dropped. The
        // explicit length is needed because the input begins with a NUL.
        QTest::newRow("rl truncated copy") << "rl" << QByteArray("\x00" "a" "\x05" "bc", 5) << QByteArray("a");
        QTest::newRow("rl repeat without byte") << "rl" << QByteArray("\x00" "a" "\xfe", 3) << QByteArray("a");
    }

    void decoders()
    {
        QFETCH(QString, decoder);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, output);
        QByteArray got;
        if (decoder == QLatin1String("a85"))
            got = AiPsParser::decodeAscii85(input);
        else if (decoder == QLatin1String("hex"))
            got = AiPsParser::decodeAsciiHex(input);
        else
            got = AiPsParser::decodeRunLength(input);
        QCOMPARE(got, output);
    }

    void streamBlocksAndFilters_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("expected"); // what decompressPs hands on, after the header line
        // An indirect length is no byte count: the stream runs to "endstream".
        QTest::newRow("indirect length") << QByteArray("<</Filter /AHx /Length 3 0 R>>stream\n414243444546\nendstream")
                                         << QByteArray("ABCDEF");
        // Just the first four digits, "4142", belong to the stream; the rest is ignored although
        // "endstream" comes later.
        QTest::newRow("direct length") << QByteArray("<</Filter /AHx /Length 4>>stream\n414243444546\nendstream")
                                       << QByteArray("AB");
        // The dictionary and the word stream have to stand on one line to be recognised, so no
        // data is found here.
        QTest::newRow("line break before stream is no block")
            << QByteArray("<</Filter /AHx>>\nstream\n4142\nendstream") << QByteArray();
        // The line break before "endstream" stays in the data, since no decoder removed it.
        QTest::newRow("unknown filter passes through") << QByteArray("<</Filter /LZWDecode>>stream\nxyz\nendstream")
                                                       << QByteArray("xyz\n");
        // The failed block adds nothing, and the block after it is still decoded.
        QTest::newRow("bad flate drops the block") << QByteArray("<</Filter /FlateDecode>>stream\nnot zlib\nendstream"
                                                                 "<</Filter /AHx>>stream\n41\nendstream")
                                                   << QByteArray("A");
    }

    void streamBlocksAndFilters()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, expected);
        AiPsParser parser;
        const QByteArray text = "%!PS-Adobe-3.0\n" + file;
        const QByteArray out = parser.decompressPs(text);
        // An empty expectation stands for a file with no block in it, which decompressPs hands
        // back unchanged.
        QCOMPARE(out, expected.isEmpty() ? text : expected);
    }

    void zstdErrorsAreReported()
    {
        AiPsParser parser;
        const QByteArray file = "%!PS-Adobe-3.0\n<<>>stream\n%AI24_ZStandard_Data this is not zstd endstream";
        QVERIFY(parser.parse(file).isEmpty());
        // Just the prefix is compared, as the rest of the message is zstd's own wording.
        QVERIFY2(parser.errorString().startsWith(QLatin1String("zstd decompress error: ")), qPrintable(parser.errorString()));
    }

    void decompressionStopsAtTheLimit_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("zlib private data") << "zlib";
        QTest::newRow("flate filter") << "flate";
        QTest::newRow("zstd private data") << "zstd";
        // Run-length repeats chained grew 64 times per filter without a bound.
        QTest::newRow("run-length chain") << "rl";
        QTest::newRow("ascii85 zeros") << "a85";
    }

    void decompressionStopsAtTheLimit()
    {
        QFETCH(QString, kind);
        // A drawing followed by 8 MiB of blanks: far more than the lowered limit lets out.
        const QByteArray big = ps("0 0 m 10 10 l S") + QByteArray(8 * 1024 * 1024, ' ');
        QByteArray file = "%!PS-Adobe-3.0\n";
        if (kind == QLatin1String("zlib")) {
            file += "<<>>stream\n%AI9_CompressedData" + zlibStream(big) + "endstream";
        } else if (kind == QLatin1String("flate")) {
            file += "<</Filter /FlateDecode>>stream\n" + zlibStream(big) + "endstream";
        } else if (kind == QLatin1String("rl")) {
            // 0x81 is 129 and repeats the next byte 257 - 129 = 128 times. 20000 pairs thus give
            // 2,560,000 bytes after the first filter, already above the limit of 1 MiB, and two
            // more filters are waiting.
            QByteArray repeats;
            for (int i = 0; i < 20000; ++i)
                repeats += "\x81\x81"; // each pair: 128 bytes of 0x81, themselves 64 repeat runs
            file += "<</Filter [/RL /RL /RL]>>stream\n" + repeats + "endstream";
        } else if (kind == QLatin1String("a85")) {
            // The first filter gives back 400 KiB of z, which is within the limit. The second
            // turns each z into four bytes, 1600 KiB in all, and has to be stopped.
            file += "<</Filter [/A85 /A85]>>stream\n" + ascii85(QByteArray(400 * 1024, 'z')) + "endstream";
        } else {
            const QByteArray z = zstdCommand(big);
            if (z.isEmpty())
                QSKIP("zstd is not installed");
            file += "<<>>stream\n%AI24_ZStandard_Data" + z + "endstream";
        }
        AiPsParser parser;
        parser.setOutputLimit(1024 * 1024);
        // Set before the call it applies to; the test fails if the warning does not appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("exceeds 1 MiB"));
        const QByteArray text = parser.decompressPs(file);
        // Leaves room for what was let out before the stop, yet stays well below the 8 MiB that
        // were packed.
        QVERIFY(text.size() < 2 * 1024 * 1024);
        QVERIFY2(parser.errorString().contains(QLatin1String("exceeds")), qPrintable(parser.errorString()));
    }
};

VARNEX_TEST_MAIN(TestAiPsParser)
#include "tst_aipsparser.moc"
