/*
 * Reads the built font files, found in the fonts folder beside the test program, through the same
 * readers the program uses. Stroke fonts are drawn into a painter path whose bounds and subpaths
 * are measured. The big font and the dot matrix files are turned back into sets of dots, as column
 * and row, and compared with the dots of the source bitmap from FontFixtures. No window is needed,
 * but an application object is, because the font paths start from its directory.
 */
#include "FontFixtures.h"

#include "drawTextObj/Char2Mat.h"
#include "shxcode/CRegBigFontShxParser.h"
#include "shxcode/WidthGlyphCallback.h"
#include "shxcode/vietnamShxMapTab.h"

#include <QCoreApplication>
#include <QTextCodec>
#include <QtTest>

// The fonts the build makes from Debian's font packages, read back through the program's readers.
class TestFontGen : public QObject
{
    Q_OBJECT
private slots:
    void everySingleLineFontDrawsItsLetters_data();
    void everySingleLineFontDrawsItsLetters();
    void glyphsKeepTheirSourceGeometry();
    void vietnameseLettersCarryTheirMarks();
    void bigFontDrawsTheBitmapRowByRow_data();
    void bigFontDrawsTheBitmapRowByRow();
    void dotMatrixRecordsHoldTheSourceBitmaps_data();
    void dotMatrixRecordsHoldTheSourceBitmaps();

private:
    static QString font(const QString &name)
    {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/fonts/shxfont/") + name;
    }
    // Strokes of a byte string drawn from (0, 0) at the given text height.
    static QPainterPath draw(const QString &file, const QByteArray &text, double height, int mode = 0)
    {
        // The height is set after Init and on both inner fonts, since each byte may be drawn by
        // either. Without kerning the distance between letters comes from the glyphs alone.
        CRegBigFontShxParser parser;
        parser.Init(font(file).toUtf8().constData(), "");
        parser.m_RegFontShx.m_TextHeight = height;
        parser.m_BigFontShx.m_TextHeight = height;
        parser.setLayout(HORIZONTAL);
        parser.setHKerning(0);
        WidthGlyphCallback cb;
        parser.DrawText(&cb, text.constData(), 0, 0, mode);
        return cb.getPath();
    }
};

void TestFontGen::everySingleLineFontDrawsItsLetters_data()
{
    QTest::addColumn<QString>("file");
    for (const char *name : {"futural.shx", "futuram.shx", "gothiceng.shx", "gothicger.shx", "gothicita.shx",
                             "rowmand.shx", "rowmans.shx", "rowmant.shx", "scriptc.shx", "scripts.shx", "timesi.shx",
                             "timesib.shx", "timesr.shx", "timesrb.shx", "vietnam.shx"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestFontGen::everySingleLineFontDrawsItsLetters()
{
    QFETCH(QString, file);
    CShxParser parser;
    parser.Init(font(file).toUtf8().constData());
    QCOMPARE(parser.m_Type, SHAPEFONT);
    // Upper and lower case lie 32 codes apart, so one loop covers both: 65 is A and 97 is a.
    for (int code = 'A'; code <= 'Z'; ++code) {
        QVERIFY2(parser.hasGlyph(code), qPrintable(QString(QChar(code))));
        QVERIFY2(parser.hasGlyph(code + 32), qPrintable(QString(QChar(code + 32))));
    }
    // The font height is the capital height: an H drawn 100 high is 100 high.
    const QRectF h = draw(file, "H", 100).boundingRect();
    QVERIFY(!h.isEmpty());
    QVERIFY2(qAbs(h.height() - 100) < 1e-6, qPrintable(QString::number(h.height())));
    // Each letter moves the pen on along one line.
    const QRectF hell = draw(file, "Hell", 100).boundingRect();
    const QRectF hello = draw(file, "Hello", 100).boundingRect();
    QVERIFY(hell.right() > h.right());
    QVERIFY(hello.right() > hell.right());
    QVERIFY(hello.bottom() <= h.bottom() + 1e-6);
}

void TestFontGen::glyphsKeepTheirSourceGeometry()
{
    // futural's H: "G]KFK[ RYFY[ RKPYP" spans x -11..11 with stems at -7 and 7, y -12..9.
    const QRectF one = draw("futural.shx", "H", 21).boundingRect();
    // At height 21 one font unit is one scene unit, as 9 + 12 = 21. The glyph's left edge moves
    // from -11 to 0, so the stems at -7 and 7 land on 4 and 18, a width of 14.
    QCOMPARE(one, QRectF(4, 0, 14, 21));
    const QPainterPath two = draw("futural.shx", "HH", 21);
    // One H moves the pen by 22 units. The second therefore ends at 22 + 18 = 40, and 40 - 4 gives
    // the width of 36. Three separate strokes per letter make six.
    QCOMPARE(two.boundingRect(), QRectF(4, 0, 36, 21));
    QCOMPARE(two.toSubpathPolygons().size(), 6);
}

void TestFontGen::vietnameseLettersCarryTheirMarks()
{
    CShxParser parser;
    parser.Init(font("vietnam.shx").toUtf8().constData());
    for (int code = 33; code <= 255; ++code) {
        // The table starts at code 32, so code 33 is entry 1. Codes with an empty entry need no
        // glyph.
        if (!vietnamShxMapTab::CHAR_TABLE.at(code - 32).isEmpty())
            QVERIFY2(parser.hasGlyph(code), qPrintable(QString::number(code)));
    }
    // Each mapped character becomes one byte, which is what draw expects.
    auto mapped = [](const QString &text) { return vietnamShxMapTab::mapTable(text).toLatin1(); };
    const QRectF e = draw("vietnam.shx", mapped("e"), 21, 6).boundingRect();
    const QRectF withMarks = draw("vietnam.shx", mapped(QStringLiteral("ệ")), 21, 6).boundingRect();
    // Strokes grow upwards. Circumflex and tone above the letter, the dot below the baseline.
    QVERIFY(withMarks.bottom() > e.bottom() + 4);
    QVERIFY(withMarks.top() < e.top());
    QVERIFY(withMarks.top() < 0);
    // The marks must stay within the letter's own width; only its height changes.
    QCOMPARE(withMarks.width(), e.width());
    const QRectF o = draw("vietnam.shx", mapped("O"), 21, 6).boundingRect();
    const QRectF horn = draw("vietnam.shx", mapped(QStringLiteral("Ơ")), 21, 6).boundingRect();
    // The horn sticks out on the right, so here the width does grow.
    QVERIFY(horn.right() > o.right());
    QCOMPARE(draw("vietnam.shx", mapped(QStringLiteral("Việt Nam")), 21, 6).toSubpathPolygons().isEmpty(), false);
}

void TestFontGen::bigFontDrawsTheBitmapRowByRow_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("source");
    QTest::newRow("中") << QStringLiteral("中") << 0x4E2Du;
    QTest::newRow("last hanzi 齄") << QStringLiteral("齄") << 0x9F44u;
    QTest::newRow("full-width Ａ") << QStringLiteral("Ａ") << 0xFF21u;
}

void TestFontGen::bigFontDrawsTheBitmapRowByRow()
{
    QFETCH(QString, text);
    QFETCH(uint, source);
    CRegBigFontShxParser parser;
    parser.Init(font("futural.shx").toUtf8().constData(),
                (QCoreApplication::applicationDirPath() + QStringLiteral("/fonts/shxzhfont/unifontgb.shx")).toUtf8().constData());
    QCOMPARE(parser.m_BigFontShx.m_Type, BIGFONT);
    // Text height 80 on a font height of 80: one font unit, five to a dot, per scene unit.
    parser.m_RegFontShx.m_TextHeight = 80;
    parser.m_BigFontShx.m_TextHeight = 80;
    parser.setLayout(HORIZONTAL);
    parser.setHKerning(0);
    // The text is drawn in GBK, where a Chinese character takes two bytes and a plain letter one;
    // this decides which of the two fonts draws it.
    const auto strokes = [&](const QString &s) {
        WidthGlyphCallback cb;
        parser.DrawText(&cb, QTextCodec::codecForName("GBK")->fromUnicode(s).constData(), 0, 0, 0);
        return cb.getPath().toSubpathPolygons();
    };
    const QList<QPolygonF> lines = strokes(text);
    QSet<QPoint> dots;
    for (const QPolygonF &line : lines) {
        QCOMPARE(line.size(), 2);
        QCOMPARE(line.first().y(), line.last().y());
        // Rows count from the top while y grows upwards, so a stroke at y = 77 gives 15 - 15 = 0,
        // the top row.
        const int row = 15 - int(std::floor(line.first().y() / 5));
        // A run of dots is one stroke that stops one unit short of its cells at both ends. From x
        // = 11 to 24 the loop runs from 2 to below 5 and sets columns 2, 3 and 4.
        for (int c = qRound((line.first().x() - 1) / 5); c < qRound((line.last().x() + 1) / 5); ++c)
            dots.insert(QPoint(c, row));
    }
    QCOMPARE(dots, FontFixtures::unifontDots(source, true));
    // Single bytes still come from the regular font: A adds its three strokes.
    QCOMPARE(strokes("A" + text).size(), lines.size() + 3);
}

void TestFontGen::dotMatrixRecordsHoldTheSourceBitmaps_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("source");
    QTest::newRow("hanzi 啊, first of its row") << "HZK16" << QStringLiteral("啊") << 0x554Au;
    QTest::newRow("hanzi 中") << "HZK16" << QStringLiteral("中") << 0x4E2Du;
    QTest::newRow("last hanzi 齄") << "HZK16" << QStringLiteral("齄") << 0x9F44u;
    QTest::newRow("ASCII A in its full-width form") << "HZK16" << QStringLiteral("A") << 0xFF21u;
    QTest::newRow("Greek α, half width") << "HZK16" << QStringLiteral("α") << 0x03B1u;
    QTest::newRow("single-byte 0") << "ASC16_8" << QStringLiteral("0") << 0x30u;
    QTest::newRow("single-byte g") << "ASC16_8" << QStringLiteral("g") << 0x67u;
    QTest::newRow("single-byte ~") << "ASC16_8" << QStringLiteral("~") << 0x7Eu;
}

void TestFontGen::dotMatrixRecordsHoldTheSourceBitmaps()
{
    QFETCH(QString, file);
    QFETCH(QString, text);
    QFETCH(uint, source);
    const bool hzk = file.startsWith(QLatin1String("HZK"));
    // The two kinds of file differ in glyph width, 16 or 8 dots, and so in the constructor and the
    // path getter used.
    Char2Mat reader = hzk ? Char2Mat(16, text) : Char2Mat(16, 8, text);
    reader.setFontPath(font(file));
    reader.getMat();
    const QPainterPath path = hzk ? reader.getPath(0) : reader.getPathASC(0);
    QSet<QPoint> dots;
    for (const QPolygonF &square : path.toSubpathPolygons()) {
        const QPointF corner = square.boundingRect().topLeft();
        // ASC glyphs start their own width to the right.
        dots.insert(QPoint(qRound(corner.x() / 20) - (hzk ? 0 : 8), qRound(corner.y() / 20)));
    }
    const QSet<QPoint> expected = FontFixtures::unifontDots(source, hzk);
    // Without this check a blank glyph would match a source bitmap that wasn't found.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(dots, expected);
}

QTEST_GUILESS_MAIN(TestFontGen)
#include "tst_fontgen.moc"
