/*
 * Feeds AiPathLoader with small PDF and PostScript files, mostly built in memory, and compares the
 * outlines it returns as text. pdf, page and withCatalog assemble the files, loadData reads them
 * and describe turns the result into a string of points. One test instead has ps2pdf write a PDF
 * and compares both routes through the loader. The two routes differ in y: PostScript gives it
 * negated, a PDF page gives the page height minus y. The remaining tests cover error texts and the
 * limits on output, repeated streams and outline count.
 */
#include "TestEnvironment.h"

#include "vector/AiPathLoader.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A PDF of one page; each stream is given with its dictionary entries.
struct PdfObject
{
    int number;
    QByteArray dict;    // between "<<" and ">>"
    QByteArray stream;  // empty: no stream
    // Left at 0 by the rows that do not name it; a reference matches an object by number and
    // generation together.
    int generation = 0;
};

// Writes the objects in the order given, with no cross-reference table and no computed stream
// length. The loader therefore has to find objects by their "n g obj" line and cope with a /Length
// that is absent or wrong, and the rows make use of both.
QByteArray pdf(const QList<PdfObject> &objects)
{
    QByteArray out = "%PDF-1.4\n";
    for (const PdfObject &o : objects) {
        out += QByteArray::number(o.number) + " " + QByteArray::number(o.generation) + " obj\n<<" + o.dict + ">>\n";
        if (!o.stream.isEmpty())
            out += "stream\n" + o.stream + "\nendstream\n";
        out += "endobj\n";
    }
    return out + "trailer\n<< /Root 1 0 R >>\n%%EOF\n";
}

// contents may be one reference or an array of them. An empty mediaBox leaves the entry out, which
// tests the default height.
QByteArray page(const QByteArray &contents, const QByteArray &mediaBox = "/MediaBox [0 0 595 842]")
{
    return "/Type /Page /Parent 2 0 R " + mediaBox + " /Contents " + contents;
}

// The page tree names 3 0 R as its one kid, so callers must give their page the number 3.
// Prepending 2 and then 1 puts the catalog first in the file.
QList<PdfObject> withCatalog(QList<PdfObject> objects)
{
    objects.prepend({2, "/Type /Pages /Kids [3 0 R] /Count 1", {}});
    objects.prepend({1, "/Type /Catalog /Pages 2 0 R", {}});
    return objects;
}

// Flattens curves into line points and marks a path F for filled or S for stroked. A closed
// outline shows by its first point being repeated at the end, as in "0 100,10 100,10 90,0 100 F".
QString describe(const QList<ParsedPath> &paths)
{
    QStringList parts;
    for (const ParsedPath &p : paths) {
        QStringList subs;
        for (const QPolygonF &poly : p.path.toSubpathPolygons()) {
            QStringList pts;
            // Adding 0.0 turns a negative zero into plain zero, which would otherwise print as
            // "-0" and fail the comparison.
            for (const QPointF &pt : poly)
                pts.append(QStringLiteral("%1 %2").arg(pt.x() + 0.0).arg(pt.y() + 0.0));
            subs.append(pts.join(QLatin1Char(',')));
        }
        parts.append(subs.join(QLatin1String(" | ")) + (p.filled ? QStringLiteral(" F") : QStringLiteral(" S")));
    }
    return parts.join(QLatin1String(" ; "));
}

// PostScript drawings written with the full operator names, for Ghostscript's PDF writer.
const QByteArray kPsDrawing = "%!PS-Adobe-3.0\n"
                              "newpath 100 100 moveto 300 100 lineto 300 300 lineto 100 300 lineto closepath "
                              "150 150 moveto 250 150 lineto 250 250 lineto 150 250 lineto closepath fill\n"
                              "newpath 350 100 moveto 350 200 450 200 450 100 curveto closepath fill\n"
                              "newpath 100 400 moveto 300 450 lineto 500 400 lineto stroke\n"
                              "showpage\n";

} // namespace

class TestAiPathLoader : public QObject
{
    Q_OBJECT
private slots:
    void pdfWrittenByGhostscriptGivesThePostScriptOutlines()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("ps2pdf")).isEmpty())
            QSKIP("ps2pdf is not installed");
        QTemporaryDir dir;
        const QString psFile = dir.filePath(QStringLiteral("drawing.ps"));
        const QString pdfFile = dir.filePath(QStringLiteral("drawing.pdf"));
        QFile f(psFile);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kPsDrawing);
        f.close();
        QProcess p;
        // PDF 1.4 has no object streams, so the page and its box stand in the file as readable
        // objects, which the search for /MediaBox below needs.
        p.start(QStringLiteral("ps2pdf"), {QStringLiteral("-dCompatibilityLevel=1.4"), psFile, pdfFile});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);

        AiPathLoader loader;
        const QList<ParsedPath> fromPs = loader.load(psFile);
        const QList<ParsedPath> fromPdf = loader.load(pdfFile);
        QVERIFY2(!fromPdf.isEmpty(), qPrintable(loader.errorString()));
        // Equal counts are also what lets the loop index both lists with i.
        QCOMPARE(fromPdf.size(), fromPs.size());
        QFile pdfBytes(pdfFile);
        QVERIFY(pdfBytes.open(QIODevice::ReadOnly));
        // Captures the fourth number, the page height, and matches just a box that starts at 0 0.
        const QRegularExpressionMatch box = QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0 0 [\\d.]+ ([\\d.]+)"))
                                                .match(QString::fromLatin1(pdfBytes.readAll()));
        QVERIFY(box.hasMatch());
        const double height = box.captured(1).toDouble();
        for (qsizetype i = 0; i < fromPs.size(); ++i) {
            // The PostScript route negates y; the PDF route flips about the page height.
            const QRectF ps = fromPs.at(i).path.boundingRect().translated(0, height);
            const QRectF pd = fromPdf.at(i).path.boundingRect();
            // The tolerance of 0.1 leaves room for the rounding of coordinates by the PDF writer.
            QVERIFY2(qAbs(ps.left() - pd.left()) < 0.1 && qAbs(ps.top() - pd.top()) < 0.1
                         && qAbs(ps.right() - pd.right()) < 0.1 && qAbs(ps.bottom() - pd.bottom()) < 0.1,
                     qPrintable(QStringLiteral("path %1").arg(i)));
            QCOMPARE(fromPdf.at(i).filled, fromPs.at(i).filled);
            // The two nested squares of the first path must stay one path of two subpaths, or the
            // inner one would no longer be a hole.
            QCOMPARE(fromPdf.at(i).path.toSubpathPolygons().size(), fromPs.at(i).path.toSubpathPolygons().size());
        }
    }

    void handMadePages_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("expected");
        // The stream is 34 bytes long, not 99, so its end must come from "endstream". The cm moves
        // x by 10, giving 10 and 20. Q undoes that before the second stream, whose y of 0 and 10
        // become 842 and 832.
        QTest::newRow("two content streams")
            << pdf(withCatalog({{3, page("[4 0 R 5 0 R]"), {}},
                                {4, "/Length 99", "q 1 0 0 1 10 0 cm 0 0 m 10 0 l S Q"},
                                {5, "", "q 0 0 m 0 10 l S Q"}}))
            << "10 842,20 842 S ; 0 842,0 832 S";
        // "12 0 obj" is also the tail of "112 0 obj", and a plain text search would stop at the
        // wrong object.
        QTest::newRow("object 112 before object 12")
            << pdf(withCatalog({{3, page("12 0 R"), {}}, {112, "", "0 0 m 99 99 l S"}, {12, "", "0 0 m 5 0 l S"}}))
            << "0 842,5 842 S";
        // Object 5 exists with generation 1, as the page asks, yet its line to 99 99 must not
        // appear; object 6 is still read.
        QTest::newRow("generation 1 is not read")
            << pdf(withCatalog({{3, page("[5 1 R 6 0 R]"), {}}, {5, "", "0 0 m 99 99 l S", 1}, {6, "", "1 1 m 2 2 l S"}}))
            << "1 841,2 840 S";
        // y of 0 comes out as 842, the height assumed when the page has no box.
        QTest::newRow("no media box: 842") << pdf(withCatalog({{3, page("4 0 R", ""), {}}, {4, "", "0 0 m 10 0 l S"}}))
                                           << "0 842,10 842 S";
        // 10 10 is doubled to 20 20 before the flip, and 842 - 20 gives 822.
        QTest::newRow("cm scales") << pdf(withCatalog({{3, page("4 0 R"), {}}, {4, "", "2 0 0 2 0 0 cm 10 10 m 20 10 l S"}}))
                                   << "20 822,40 822 S";
        // B fills the outline as drawn with three points, b closes it first and so adds a fourth,
        // and s closes and strokes. With a box 100 high, y of 10 becomes 90.
        QTest::newRow("painting operators")
            << pdf(withCatalog({{3, page("4 0 R", "/MediaBox [0 0 100 100]"), {}},
                                {4, "", "0 0 m 10 0 l 10 10 l B 0 0 m 10 0 l 10 10 l b 0 0 m 10 0 l s"}}))
            << "0 100,10 100,10 90 F ; 0 100,10 100,10 90,0 100 F ; 0 100,10 100,0 100 S";
        // Every subpath of a fill is closed, as a filled area is.
        QTest::newRow("two subpaths in one fill")
            << pdf(withCatalog({{3, page("4 0 R", "/MediaBox [0 0 100 100]"), {}},
                                {4, "", "0 0 m 10 0 l 10 10 l 20 20 m 30 20 l 30 30 l f"}}))
            << "0 100,10 100,10 90,0 100 | 20 80,30 80,30 70,20 80 F";
        // The rectangle has neither width nor height and yields no path; the stroke after it must
        // be unaffected.
        QTest::newRow("empty rectangle pruned")
            << pdf(withCatalog({{3, page("4 0 R", "/MediaBox [0 0 100 100]"), {}}, {4, "", "5 5 0 0 re f 0 0 m 1 1 l S"}}))
            << "0 100,1 99 S";
        // qCompress puts four bytes of size before the zlib data, and a PDF stream must not have
        // them. The length refers to an object 7 that is not in the file.
        QTest::newRow("flate content")
            << pdf(withCatalog({{3, page("4 0 R", "/MediaBox [0 0 100 100]"), {}},
                                {4, "/Filter /FlateDecode /Length 7 0 R", qCompress("0 0 m 3 4 l S").mid(4)}}))
            << "0 100,3 96 S";
        // The first line is scaled to 1e300 and vanishes whole. After Q the matrix is normal
        // again, and the second path loses just its last point.
        QTest::newRow("points out of range are left out")
            << pdf(withCatalog({{3, page("4 0 R", "/MediaBox [0 0 100 100]"), {}},
                                {4, "", "q 1e300 0 0 1e300 0 0 cm 1 1 m 2 2 l S Q 0 0 m 1 0 l 1e308 1e308 l S"}}))
            << "0 100,1 100 S";
        // The string holds "9 m", which would start a subpath if its text were read as operators;
        // the nested brackets must not end the string early.
        QTest::newRow("strings, names and dictionaries never reach the interpreter")
            << pdf(withCatalog({{3, page("4 0 R", "/MediaBox [0 0 100 100]"), {}},
                                {4, "", "/GS1 gs (a (9) 9 m) Tj <</MCID 0>> BDC <41> Tj 0 0 m 1 0 l S"}}))
            << "0 100,1 100 S";
    }

    void handMadePages()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        AiPathLoader loader;
        QCOMPARE(describe(loader.loadData(file)), expected);
    }

    // Object 9 is not referenced by the page; its stream is found by its PostScript header.
    void postScriptInsideAPdfIsTriedFirst()
    {
        // Private data carrying a PostScript header but no drawing: the page is read instead.
        const QByteArray file = pdf(withCatalog({{3, page("4 0 R", "/MediaBox [0 0 100 100]"), {}},
                                                 {4, "", "0 0 m 5 0 l S"},
                                                 {9, "", "%!PS-Adobe-3.0\n%%EndSetup\n%%EOF"}}));
        AiPathLoader loader;
        QCOMPARE(describe(loader.loadData(file)), QStringLiteral("0 100,5 100 S"));
        // A fallback that succeeds must not leave the message of the first attempt behind.
        QVERIFY(loader.errorString().isEmpty());
        // With a drawing in the PostScript, that drawing wins.
        const QByteArray both = pdf(withCatalog({{3, page("4 0 R", "/MediaBox [0 0 100 100]"), {}},
                                                 {4, "", "0 0 m 5 0 l S"},
                                                 {9, "", "%!PS-Adobe-3.0\n0 0 m 7 0 l S"}}));
        // y stays 0 instead of becoming 100, which shows that the PostScript route produced the
        // outline and not the page.
        QCOMPARE(describe(loader.loadData(both)), QStringLiteral("0 0,7 0 S"));
    }

    void failuresSayWhy_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("error");
        QTest::newRow("not a vector file") << QByteArray("GIF89a....") << QStringLiteral("未能从文件中提取到矢量路径");
        QTest::newRow("no page") << pdf({{1, "/Type /Catalog", {}}}) << QStringLiteral("未能从文件中提取到矢量路径");
        // The page is its own content and has no stream, so the loader has to give up without
        // going round in a circle.
        QTest::newRow("contents names itself") << pdf(withCatalog({{3, page("3 0 R"), {}}}))
                                               << QStringLiteral("未能从文件中提取到矢量路径");
        // With no page to fall back on, the message of the decompressor reaches the caller in
        // place of the general one.
        QTest::newRow("zstd error outside a pdf")
            << QByteArray("%!PS-Adobe-3.0\n<<>>stream\n%AI24_ZStandard_Data garbage endstream")
            << QStringLiteral("zstd decompress error: Unknown frame descriptor");
    }

    void failuresSayWhy()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, error);
        AiPathLoader loader;
        QVERIFY(loader.loadData(file).isEmpty());
        QCOMPARE(loader.errorString(), error);
    }

    void missingFileIsNamed()
    {
        AiPathLoader loader;
        QVERIFY(loader.load(QStringLiteral("/nonexistent/art.ai")).isEmpty());
        QCOMPARE(loader.errorString(), QStringLiteral("文件不存在: /nonexistent/art.ai"));
    }

    void repeatedOrHugeContentIsBounded()
    {
        // One large stream named many times, and a Flate bomb: both stop at the output limit.
        QByteArray refs;
        for (int i = 0; i < 2000; ++i)
            refs += "4 0 R ";
        // One outline followed by 1 MiB of blanks, so the number of paths returned tells how many
        // times the stream was read.
        const QByteArray big = "0 0 m 1 1 l S " + QByteArray(1024 * 1024, ' ');
        const QByteArray repeated = pdf(withCatalog({{3, page("[" + refs + "]"), {}}, {4, "", big}}));
        // 64 MiB of blanks shrink to a small stream, so the limit has to act while inflating and
        // not on the file size.
        const QByteArray bomb = pdf(withCatalog({{3, page("4 0 R"), {}},
                                                 {4, "/Filter /FlateDecode", qCompress(QByteArray(64 * 1024 * 1024, ' ')).mid(4)}}));
        // A long list naming an object the file lacks: looked for once, not once per mention.
        QByteArray missingRefs;
        for (int i = 0; i < 200000; ++i)
            missingRefs += "99 0 R ";
        // The 4 MiB of blanks make a search through the file slow; repeating it for 200000
        // mentions would take far too long.
        const QByteArray missing = pdf(withCatalog({{3, page("[" + missingRefs + "]"), {}}, {4, "", QByteArray(4 * 1024 * 1024, ' ')}}));
        AiPathLoader loader;
        // Below the bound of streams read again: two of the 1 MiB streams fit the output limit, the
        // rest of the 2000 mentions are not read.
        loader.setOutputLimit(3 * 1024 * 1024);
        // Two streams of 1 MiB and 14 bytes fit into 3 MiB, and a third would pass it by 42 bytes.
        // What was read before the limit is kept.
        QCOMPARE(loader.loadData(repeated).size(), 2);
        // Must stand before the call that warns. Qt Test also fails the test if the expected
        // message does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("exceeds 3 MiB"));
        QVERIFY(loader.loadData(bomb).isEmpty());
        QVERIFY2(loader.errorString().contains(QLatin1String("exceeds")), qPrintable(loader.errorString()));
        QVERIFY(loader.loadData(missing).isEmpty());

        // At the program's own limit the same page had 512 MiB parsed, 15 s of work from 150 KB:
        // streams read again stop at their own bound.
        AiPathLoader fullLimit;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("named again exceed 4 MiB"));
        const qsizetype read = fullLimit.loadData(repeated).size();
        // The first reading is not charged to the bound, hence the 1. At the 4 MiB named in the
        // message three more readings fit, so at most 4 paths.
        QVERIFY2(read > 1 && read <= 1 + AiPathLoader::kMaxRepeatedText / big.size(), qPrintable(QString::number(read)));
        QVERIFY2(fullLimit.errorString().contains(QLatin1String("named again")), qPrintable(fullLimit.errorString()));
        // A stream named a few times is read each time.
        const QByteArray thrice = pdf(withCatalog({{3, page("[4 0 R 4 0 R 4 0 R]"), {}}, {4, "", big}}));
        // Two repeats come to about 2 MiB, below the bound, so nothing is cut.
        QCOMPARE(fullLimit.loadData(thrice).size(), 3);
    }

    // A Flate stream is read in pieces as it inflates: strings, hex strings and comments that
    // hold spaces and brackets fall across the pieces' ends without changing the outlines.
    void inflatedContentReadInPiecesGivesTheSameOutlines()
    {
        QByteArray text;
        // Builds at least 768 KiB with one real outline per line. The "1 1 m" in the string and
        // the drawing in the comment would add outlines if a cut made the reader lose its place.
        // The numbers vary in width, so the cuts fall at different spots in the line.
        for (int i = 0; text.size() < 3 * 256 * 1024; ++i)
            text += QByteArray::number(i % 90) + " 0 m " + QByteArray::number(i % 90 + 5)
                    + " 5 l S (a ( b ) \\) 1 1 m) Tj <41 42 43> Tj % 1 1 m 9 9 l S\n";
        const QByteArray plain = pdf(withCatalog({{3, page("4 0 R", "/MediaBox [0 0 100 100]"), {}}, {4, "", text}}));
        const QByteArray packed =
            pdf(withCatalog({{3, page("4 0 R", "/MediaBox [0 0 100 100]"), {}}, {4, "/Filter /FlateDecode", qCompress(text).mid(4)}}));
        AiPathLoader loader;
        const QList<ParsedPath> expected = loader.loadData(plain);
        // Keeps the comparison below from passing on two empty results.
        QVERIFY(expected.size() > 10000);
        QCOMPARE(describe(loader.loadData(packed)), describe(expected));
    }

    // 13 bytes of "0 0 1 1 re f" make one outline: a small file gave gigabytes of them.
    void tooManyOutlinesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        // Ten more than the limit allows. The same rectangles go through both routes, since each
        // has to stop by itself.
        const QByteArray rects = QByteArray("0 0 1 1 re f\n").repeated(AiPsParser::kMaxPaths + 10);
        QTest::newRow("PDF page") << pdf(withCatalog({{3, page("4 0 R"), {}}, {4, "/Filter /FlateDecode", qCompress(rects).mid(4)}}));
        QTest::newRow("PostScript") << "%!PS-Adobe-3.0\n" + rects;
    }

    void tooManyOutlinesAreRefused()
    {
        QFETCH(QByteArray, file);
        AiPathLoader loader;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("路径过多"));
        // Going over the limit gives no paths at all, not the first kMaxPaths of them.
        QVERIFY(loader.loadData(file).isEmpty());
        QVERIFY2(loader.errorString().startsWith(QStringLiteral("路径过多")), qPrintable(loader.errorString()));
    }
};

VARNEX_TEST_MAIN(TestAiPathLoader)
#include "tst_aipathloader.moc"
