#include "FontFixtures.h"
#include "TestEnvironment.h"

#include "drawTextObj/Char2Mat.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <set>

using namespace FontFixtures;

namespace {

using Dot = std::pair<int, int>;

// Top-left corners of the 4 x 4 squares of a path.
std::set<Dot> dotsOf(const QPainterPath &path)
{
    std::set<Dot> dots;
    for (const QPolygonF &p : path.toSubpathPolygons()) {
        const QRectF r = p.boundingRect();
        if (r.width() == 4 && r.height() == 4)
            dots.insert({int(r.left()), int(r.top())});
    }
    return dots;
}

} // namespace

class TestDotMatrix : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

private slots:
    void glyphRecordsAreFoundByCode_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<bool>("singleByte");
        QTest::newRow("hanzi in HZK16") << "HZK16" << 16 << QStringLiteral("啊") << qint64(45120) << false;
        QTest::newRow("hanzi in HZK24") << "HZK24" << 24 << QStringLiteral("啊") << qint64(0) << false;
        QTest::newRow("latin in HZK16") << "HZK16" << 16 << QStringLiteral("A") << qint64(7040) << true;
        QTest::newRow("HZK12 records of 24 bytes") << "HZK12" << 12 << QStringLiteral("啊") << qint64(1410 * 24) << false;
    }
    void glyphRecordsAreFoundByCode()
    {
        QFETCH(QString, fileName);
        QFETCH(int, size);
        QFETCH(QString, text);
        QFETCH(qint64, offset);
        QFETCH(bool, singleByte);
        const QString path = m_dir.filePath(fileName);
        writeFile(path, QByteArray(64 * 1024, '\0'));
        Char2Mat reader(size, text);
        reader.setFontPath(path);
        reader.getMat();
        QCOMPARE(reader.lastOffset(), offset);
        QCOMPARE(reader.singleByte(), singleByte);
    }

    void hzkBitsComeBackAsTheirSquares()
    {
        // A diagonal in the 啊 record, and the last dot of the first row.
        QByteArray record(32, '\0');
        for (int r = 0; r < 16; ++r)
            record[2 * r + r / 8] = char(quint8(record[2 * r + r / 8]) | (0x80 >> (r % 8)));
        record[1] = char(quint8(record[1]) | 0x01);
        const QString path = m_dir.filePath("HZK16");
        writeFile(path, hzkFile(16, {{1410, record}}));
        Char2Mat reader(16, QStringLiteral("啊"));
        reader.setFontPath(path);
        reader.getMat();
        std::set<Dot> expected;
        for (int r = 0; r < 16; ++r)
            expected.insert({r * 20, r * 20});
        expected.insert({15 * 20, 0});
        QCOMPARE(dotsOf(reader.getPath(0)), expected);
        QCOMPARE(reader.getCoodMin(), 40);
        int w = 0, h = 0;
        reader.getWidthHeight(w, h);
        QCOMPARE(QSize(w, h), QSize(320, 320));

        Char2Mat letter(16, QStringLiteral("A"));
        letter.setFontPath(path);
        letter.getMat();
        letter.getWidthHeight(w, h);
        QCOMPARE(QSize(w, h), QSize(106, 320));
    }

    void hzk12DotsUseSixteenColumns()
    {
        QByteArray record(24, '\0');
        record[1] = char(0x40); // row 0, second byte, bit 1
        const QString path = m_dir.filePath("HZK12");
        writeFile(path, hzkFile(12, {{1410, record}}));
        Char2Mat reader(12, QStringLiteral("啊"));
        reader.setFontPath(path);
        reader.getMat();
        QCOMPARE(dotsOf(reader.getPath(0)), (std::set<Dot>{{(8 + 1) * 20, 0}}));
        int w = 0, h = 0;
        reader.getWidthHeight(w, h);
        QCOMPARE(QSize(w, h), QSize(320, 240));
    }

    void ascStreamsRunByColumnOrRow_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("bit");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        // 16 x 8: column by column, 16 bits to a column. Bit 17 is column 1, row 1.
        QTest::newRow("16x8 by columns") << 16 << 8 << 17 << 1 << 1;
        // 12 x 6: row by row, 6 bits to a row crossing bytes. Bit 7 is row 1, column 1.
        QTest::newRow("12x6 by rows") << 12 << 6 << 7 << 1 << 1;
    }
    void ascStreamsRunByColumnOrRow()
    {
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(int, bit);
        QFETCH(int, row);
        QFETCH(int, col);
        QByteArray record(rows * cols / 8, '\0');
        record[bit / 8] = char(0x80 >> (bit % 8));
        const QString path = m_dir.filePath(QStringLiteral("ASC%1_%2").arg(rows).arg(cols));
        writeFile(path, ascFile(rows, cols, {{'0', record}}));
        Char2Mat reader(rows, cols, QStringLiteral("0"));
        reader.setFontPath(path);
        reader.getMat();
        QCOMPARE(reader.lastOffset(), qint64(16 * rows * cols / 8));
        const QPainterPath glyph = reader.getPathASC(0);
        QCOMPARE(dotsOf(glyph), (std::set<Dot>{{(cols + col) * 20, row * 20}}));
        QCOMPARE(reader.getCoodMin(), (cols + col) * 20 + 40);
    }

    void unreadableCasesDrawNothing_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("text");
        QTest::newRow("hanzi in ASC font") << "ASC16_8" << QStringLiteral("啊");
        QTest::newRow("57DOT") << "57DOT" << QStringLiteral("A");
        QTest::newRow("missing file") << "HZK16_missing" << QStringLiteral("A");
        QTest::newRow("kind only in the folder") << "HZK/plain.bin" << QStringLiteral("A");
    }
    void unreadableCasesDrawNothing()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, text);
        const QString path = m_dir.filePath(fileName);
        if (!fileName.endsWith(QLatin1String("missing")))
            writeFile(path, QByteArray(64 * 1024, char(0xFF)));
        if (fileName.endsWith(QLatin1String("missing")))
            QFile::remove(path);
        Char2Mat reader(16, 8, text);
        reader.setFontPath(path);
        reader.getMat();
        QVERIFY(reader.getPathASC(0).isEmpty());
        QVERIFY(reader.getPath57Dot(0).isEmpty());
        QCOMPARE(reader.getCoodMin(), 65575);
    }
};

VARNEX_TEST_MAIN(TestDotMatrix)
#include "tst_dotmatrix.moc"
