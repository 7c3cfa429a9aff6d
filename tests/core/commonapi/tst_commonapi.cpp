/*
 * Checks the CommonApi helpers for unit conversion, codec choice, dates, file copying and fonts,
 * and above all the import of text, CSV and workbook files. An import yields a success flag, a
 * kind string, and either a list of lines or a table keyed by zero-based row and column. Workbook
 * cases mostly build their own package in a shared temporary folder, load it and compare the
 * flattened table. The cell limit tests set a value in import.ini and must remove it again, since
 * that file outlives the test function. The date test likewise overwrites maps that belong to
 * CommonApi itself.
 */
#include "TestEnvironment.h"

#include "services/CommonApi.h"
#include "services/ConfigSettings.h"

#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace {

// A minimal workbook package around the given <sheetData> content, written without the reader's help.
bool writeWorkbook(const QString &path, const QByteArray &dimension, const QByteArray &sheetData)
{
    // No relationship parts are written, so the tests built on this package also rely on the
    // reader finding the sheet without them. An empty dimension leaves the whole element out
    // instead of writing an empty ref.
    const QList<QPair<QString, QByteArray>> parts{
        {"[Content_Types].xml",
         "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>"},
        {"xl/workbook.xml",
         "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
         "<sheets><sheet name=\"S\" sheetId=\"1\"/></sheets></workbook>"},
        {"xl/worksheets/sheet1.xml",
         "<?xml version=\"1.0\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
             + (dimension.isEmpty() ? QByteArray() : "<dimension ref=\"" + dimension + "\"/>") + "<sheetData>"
             + sheetData + "</sheetData></worksheet>"},
    };
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    // The parts go in one after the other because a zip archive can have only one entry open for
    // writing at a time. A short write counts as failure, so no test goes on with a truncated
    // sheet.
    for (const auto &part : parts) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(part.first)) || file.write(part.second) != part.second.size())
            return false;
        file.close();
    }
    // Closing writes the central directory, without which the archive can't be opened. An error at
    // this stage shows up only in getZipError, so the result is read after the close.
    zip.close();
    return zip.getZipError() == UNZ_OK;
}

// "row,column=text" for every entry, in order.
QStringList flatten(const QMap<int, QMap<int, QString>> &table)
{
    QStringList out;
    // QMap iterates in ascending key order, so the output is sorted by row and then column,
    // however the entries were inserted. A row that exists but holds no cells leaves no trace
    // here. The cell text is the last arg, so a percent sign in it is never taken for a place
    // marker.
    for (auto row = table.cbegin(); row != table.cend(); ++row) {
        for (auto cell = row->cbegin(); cell != row->cend(); ++cell)
            out << QStringLiteral("%1,%2=%3").arg(row.key()).arg(cell.key()).arg(cell.value());
    }
    return out;
}

// The text is pasted in without XML escaping, so callers must pass only characters that are legal
// as element content. A QByteArray argument converts to const char * and would end at its first
// zero byte.
QByteArray inlineCell(const char *ref, const char *text)
{
    return QByteArray("<c r=\"") + ref + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
}

} // namespace

// Qt Test runs the private slots in declaration order, with initTestCase first. A slot whose name
// ends in _data fills a table, and its partner then runs once per row with a fresh call.
class TestCommonApi : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sceneUnitsConvertToMillimetresAndBack();
    void parseLanguageChoosesCodec_data();
    void parseLanguageChoosesCodec();
    void weekNumberIsIsoAndMonotonic_data();
    void weekNumberIsIsoAndMonotonic();
    void dateTimeMapExpandsTokens_data();
    void dateTimeMapExpandsTokens();
    void copyFileRespectsOverwrite();
    void loadFilePointerReadsTextLines();
    void loadFilePointerReadsCsvRows();
    void workbookEmptyCellKeepsLaterRows();
    void workbookSharedStringsAndRelations();
    void workbookCellsAreReadByTheirReferences_data();
    void workbookCellsAreReadByTheirReferences();
    void workbookAboveTheCellLimitIsRefusedWithItsReason();
    void workbookUnpackingPastItsBoundsIsRefused_data();
    void workbookUnpackingPastItsBoundsIsRefused();
    void missingOrBrokenFileLeavesTableAlone();
    void fontFamilyFallsBackToPath();

private:
    QString write(const QString &name, const QByteArray &content);
    // Shared by all the tests and deleted with the test object, so a file stays on disk after the
    // function that wrote it. Use a new name unless overwriting is intended.
    QTemporaryDir m_dir;
};

void TestCommonApi::initTestCase()
{
    CommonApi::instance();
    // A failure in initTestCase stops Qt Test from running the other slots, which would have
    // nowhere to write.
    QVERIFY(m_dir.isValid());
}

// Replaces the content of an existing file and returns its full path, or an empty string if it
// can't be opened. The local QFile closes when the function returns, so the content is flushed
// before the caller reads the path.
QString TestCommonApi::write(const QString &name, const QByteArray &content)
{
    const QString path = m_dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(content);
    return path;
}

void TestCommonApi::sceneUnitsConvertToMillimetresAndBack()
{
    // One millimetre is 50 scene units: 5000 / 50 = 100 and 110 * 50 = 5500. For DPI the result is
    // the dot pitch in scene units: 25.4 / 254 = 0.1 mm, times 50 gives 5.
    QCOMPARE(CommonApi::drawToMetric(5000), 100.0);
    QCOMPARE(CommonApi::metricToDraw(110), 5500.0);
    QCOMPARE(CommonApi::DPIToDraw(254), 5.0);
    // 0.02 mm is exactly one scene unit, so rounding to anything coarser on the way would show
    // here. QCOMPARE allows doubles a tiny relative difference.
    for (double mm : {0.02, 1.0, 37.5, 300.0})
        QCOMPARE(CommonApi::drawToMetric(CommonApi::metricToDraw(mm)), mm);
    QCOMPARE(CommonApi::GlobalSource1PM.size(), 11);
    QCOMPARE(CommonApi::GlobalSource2PM.value(100), 100.0);
    QCOMPARE(CommonApi::scene_area_width, CommonApi::max_area_size * 50);
    QCOMPARE(CommonApi::max_scene_area_width, 50000);
}

void TestCommonApi::parseLanguageChoosesCodec_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("bigFont");
    QTest::addColumn<QByteArray>("codec");
    // The code alone doesn't identify the codec: GBK and Big5 both go with 0, windows-1251 and
    // ISO-8859-7 both with 1. That is why each row states the two separately.
    QTest::addColumn<int>("code");

    // Empty text settles the result before the fonts count: this big font name contains "unicode",
    // yet the outcome is GBK, while the "unicode big font" row below gets UTF-16BE for the text
    // "A".
    QTest::newRow("empty") << QString() << "turkish.shx" << "unicode-x.shx" << QByteArray("GBK") << 0;
    QTest::newRow("ascii") << "HELLO 123" << "txt.shx" << "gbcbig.shx" << QByteArray("GBK") << 0;
    QTest::newRow("cjk") << "中文ABC" << "txt.shx" << "" << QByteArray("GBK") << 0;
    QTest::newRow("cyrillic") << "Привет" << "txt.shx" << "" << QByteArray("windows-1251") << 1;
    QTest::newRow("korean") << "한글" << "txt.shx" << "" << QByteArray("EUC-KR") << 2;
    QTest::newRow("latin1") << "éàü" << "txt.shx" << "" << QByteArray("ISO-8859-1") << 3;
    QTest::newRow("thai") << "ภาษา" << "txt.shx" << "" << QByteArray("windows-874") << 4;
    QTest::newRow("arabic") << "عربي" << "txt.shx" << "" << QByteArray("ISO-8859-6") << 5;
    // From here down to the greek row the text is plain ASCII and says nothing about the script,
    // so the font names decide.
    QTest::newRow("unicode big font") << "A" << "txt.shx" << "my-unicode-big.shx" << QByteArray("UTF-16BE") << 7;
    QTest::newRow("traditional") << "A" << "txt.shx" << "繁体中文.shx" << QByteArray("Big5") << 0;
    QTest::newRow("vietnam") << "A" << "vietnam.shx" << "" << QByteArray("UTF-8") << 6;
    QTest::newRow("Turkish capital is not turkish") << "HELLO" << "Turkish.shx" << "" << QByteArray("GBK") << 0;
    QTest::newRow("greek") << "A" << "greek.shx" << "" << QByteArray("ISO-8859-7") << 1;
    // Cyrillic alone gives 1 and Korean alone gives 2. With both present neither wins, and the
    // result falls back to GBK with 0.
    QTest::newRow("mixed scripts") << "Привет한글" << "txt.shx" << "" << QByteArray("GBK") << 0;
}

void TestCommonApi::parseLanguageChoosesCodec()
{
    QFETCH(QString, text);
    QFETCH(QString, font);
    QFETCH(QString, bigFont);
    QFETCH(QByteArray, codec);
    QFETCH(int, code);

    // Starts as null so that a branch which returns a code but forgets the codec is caught by the
    // check below.
    QTextCodec *chosen = nullptr;
    QCOMPARE(CommonApi::ParseLanguage(text, &chosen, font, bigFont), code);
    QVERIFY2(chosen, "every rule must yield a codec");
    // Compares pointers, not names: Qt hands out one shared codec object per encoding, so equal
    // pointers mean the same codec.
    QCOMPARE(chosen, QTextCodec::codecForName(codec));
}

void TestCommonApi::weekNumberIsIsoAndMonotonic_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("week");
    // ISO weeks start on Monday, and week 1 is the one holding the first Thursday. 1 January 2025
    // is a Wednesday, so week 1 ends on Sunday the 5th and the 7th is already in week 2.
    QTest::newRow("2025-01-01") << QDate(2025, 1, 1) << 1;
    QTest::newRow("2025-01-07") << QDate(2025, 1, 7) << 2;
    QTest::newRow("2025-01-08") << QDate(2025, 1, 8) << 2;
    // A Friday, so its week has its Thursday in 2020 and counts as week 53 of that year. The next
    // row is the opposite case: a Monday in December whose Thursday falls in January.
    QTest::newRow("2021-01-01 belongs to 2020") << QDate(2021, 1, 1) << 53;
    QTest::newRow("2024-12-30 belongs to 2025") << QDate(2024, 12, 30) << 1;
}

void TestCommonApi::weekNumberIsIsoAndMonotonic()
{
    QFETCH(QDate, date);
    QFETCH(int, week);
    QCOMPARE(CommonApi::getWeek(date.startOfDay()), week);

    // Never goes backwards from one day to the next within a week-year.
    int y = 0;
    // The year returned through y is the ISO week-year, which can differ from date.year(): for
    // 2021-01-01 it is 2020.
    int previous = date.weekNumber(&y);
    for (QDate d = date.addDays(1); d <= date.addDays(60); d = d.addDays(1)) {
        int year = 0;
        const int w = CommonApi::getWeek(d.startOfDay());
        d.weekNumber(&year);
        // The number may drop only where the week-year changes. Starting from 2021-01-01, week 53
        // lasts until 3 January, and the 4th is week 1 of 2021, so that pair is not compared.
        if (year == y)
            QVERIFY2(w >= previous, qPrintable(d.toString(Qt::ISODate)));
        previous = w;
        y = year;
    }
}

void TestCommonApi::dateTimeMapExpandsTokens_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("expected");

    // A Saturday, day 6 in Qt's numbering, with single-digit parts throughout. Padding added by
    // the code would therefore be visible: "MM" must give the map's "5", not "05".
    const QDateTime may(QDate(2025, 5, 3), QTime(7, 8, 9));
    QTest::newRow("date with dashes") << "yyyy-MM-dd" << may << "2025-5-3";
    QTest::newRow("time") << "hh:mm:ss" << may << "7:8:9";
    // Three letters are used up by the weekday token, which yields "Sat-" from the map, and the
    // fourth d is copied as it stands.
    QTest::newRow("four d is weekday then d") << "dddd" << may << "Sat-d";
    QTest::newRow("three y copied") << "yyy" << may << "yyy";
    QTest::newRow("single letters copied") << "M d h" << may << "M d h";
    // Week and day of year come out padded to two and three digits, unlike the mapped tokens: week
    // 1 becomes "01", and 1 February is day 31 + 1, written "032".
    QTest::newRow("week on 1 January") << "W" << QDateTime(QDate(2025, 1, 1), QTime(0, 0)) << "01";
    QTest::newRow("day of year on 1 February") << "D" << QDateTime(QDate(2025, 2, 1), QTime(0, 0)) << "032";
    // 1999 lies below the 2000 to 2100 range the test loads. This is the row that would expose a
    // lookup by operator[], which would add the missing year and raise the map's size from 101 to
    // 102.
    QTest::newRow("missing entry is empty") << "[yyyy]" << QDateTime(QDate(1999, 1, 1), QTime(0, 0)) << "[]";
}

void TestCommonApi::dateTimeMapExpandsTokens()
{
    QFETCH(QString, pattern);
    QFETCH(QDateTime, moment);
    QFETCH(QString, expected);

    // Maps every number in the inclusive range to itself as unpadded text, so 7 is stored as "7"
    // under the key "7".
    auto numbers = [](int from, int to) {
        QMap<QString, QVariant> m;
        for (int i = from; i <= to; ++i)
            m.insert(QString::number(i), QString::number(i));
        return m;
    };
    // These maps are static members and aren't restored afterwards, so a test that runs later and
    // depends on them must set its own content.
    CommonApi::GlobalyearMap = numbers(2000, 2100);
    CommonApi::GlobalmonMap = numbers(1, 12);
    CommonApi::GlobaldayMap = numbers(1, 31);
    CommonApi::GlobalhourMap = numbers(0, 23);
    CommonApi::GlobalminMap = numbers(0, 59);
    CommonApi::GlobalsecMap = numbers(0, 59);
    CommonApi::GlobalweekMap.clear();
    CommonApi::GlobalweekMap.insert(QStringLiteral("6"), QStringLiteral("Sat-"));

    s_datetime element;
    element.value = pattern;
    QCOMPARE(CommonApi::dateTimeMap(moment, element), expected);
    // Lookups never insert into the shared maps.
    QCOMPARE(CommonApi::GlobalyearMap.size(), 101);
    QCOMPARE(CommonApi::GlobalweekMap.size(), 1);
}

void TestCommonApi::copyFileRespectsOverwrite()
{
    const QString src = write(QStringLiteral("src.txt"), "new");
    const QString dst = write(QStringLiteral("dst.txt"), "old");
    // Copying a file onto itself counts as success even without permission to overwrite. The next
    // two calls differ only in the flag, so they show that an existing target is replaced only on
    // request.
    QVERIFY(CommonApi::copyFileToNewPath(src, src, false));
    QVERIFY(!CommonApi::copyFileToNewPath(src, dst, false));
    QVERIFY(CommonApi::copyFileToNewPath(src, dst, true));
    QFile f(dst);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("new"));
    QVERIFY(!CommonApi::copyFileToNewPath(m_dir.filePath(QStringLiteral("absent")), dst, true));
}

void TestCommonApi::loadFilePointerReadsTextLines()
{
    // The upper-case extension must still be recognised as text. The content mixes LF and CRLF
    // endings, has a blank line and ends without a newline.
    const QString path = write(QStringLiteral("LIST.TXT"), "one\n\ntwo\r\nthree");
    QStringList lines{QStringLiteral("kept")};
    QString kind;
    QMap<int, QMap<int, QString>> table;
    QVERIFY(CommonApi::loadFilePointer(path, lines, kind, table));
    QCOMPARE(kind, QStringLiteral("txt"));
    // Lines are appended after what the list already held. The blank line is dropped and no
    // carriage return is left on "two".
    QCOMPARE(lines, (QStringList{"kept", "one", "two", "three"}));
    QVERIFY(table.isEmpty());
}

void TestCommonApi::loadFilePointerReadsCsvRows()
{
    const QString path = write(QStringLiteral("rows.csv"), "a,b,,c\n\n\"x\"\"y\",\"p,q\"\n");
    QStringList lines;
    QString kind;
    QMap<int, QMap<int, QString>> table;
    // A row the file doesn't have, so it would survive if the loader merged into the table instead
    // of replacing its content.
    table[9][0] = QStringLiteral("stale");
    QVERIFY(CommonApi::loadFilePointer(path, lines, kind, table));
    QCOMPARE(kind, QStringLiteral("excel"));
    // The blank second line produces no entry but still uses up its index, so the row after it is
    // 2 and not 1. Within a row, an empty field keeps its column: "c" stays at 3.
    QCOMPARE(table.keys(), (QList<int>{0, 2}));
    QCOMPARE(table[0].values(), (QStringList{"a", "b", "", "c"}));
    QCOMPARE(table[2].values(), (QStringList{"x\"y", "p", "q"}));
}

void TestCommonApi::workbookEmptyCellKeepsLaterRows()
{
    QStringList lines;
    QString kind;
    QMap<int, QMap<int, QString>> table;
    QVERIFY(CommonApi::loadFilePointer(TestEnvironment::sourcePath(QStringLiteral("core/commonapi/fixtures/serials.xlsx")),
                                       lines, kind, table));
    QCOMPARE(kind, QStringLiteral("excel"));
    QCOMPARE(table.size(), 4);
    QCOMPARE(table[0].values(), (QStringList{"SN-001", "12", "Ω unicode"}));
    QCOMPARE(table[1].values(), (QStringList{"SN-002", "2.5", "x\"y"}));
    QCOMPARE(table[2].value(0), QStringLiteral("SN-003"));
    // value() gives an empty string both for a stored empty cell and for a missing one, so either
    // form passes. What matters is that the next cell keeps column 2 and the next row keeps index
    // 3.
    QCOMPARE(table[2].value(1), QString());
    QCOMPARE(table[2].value(2), QStringLiteral("after empty"));
    QCOMPARE(table[3].values(), (QStringList{"SN-004", "7", "last"}));
}

void TestCommonApi::workbookSharedStringsAndRelations()
{
    QStringList lines;
    QString kind;
    QMap<int, QMap<int, QString>> table;
    QVERIFY(CommonApi::loadFilePointer(TestEnvironment::sourcePath(QStringLiteral("core/commonapi/fixtures/shared.xlsx")),
                                       lines, kind, table));
    QCOMPARE(table.size(), 2);
    // Booleans and numbers reach the table as text too, here "TRUE" and "3".
    QCOMPARE(table[0].values(), (QStringList{"alpha", "TRUE"}));
    QCOMPARE(table[1].values(), (QStringList{"beta", "3"}));
}

void TestCommonApi::workbookCellsAreReadByTheirReferences_data()
{
    QTest::addColumn<QByteArray>("dimension");
    QTest::addColumn<QByteArray>("sheetData");
    // Expected entries count from zero while cell references count from one: B2 becomes "1,1", and
    // the last cell of the grid, XFD1048576, becomes "1048575,16383".
    QTest::addColumn<QStringList>("entries");

    // The reader used to walk the declared range from A1: 56 s for this one, and 1 of 3 rows for B2:C4.
    QTest::newRow("declares all 17 billion cells")
        << QByteArray("A1:XFD1048576")
        << "<row r=\"1\">" + inlineCell("A1", "first") + "</row><row r=\"1048576\">" + inlineCell("XFD1048576", "last")
               + "</row>"
        << QStringList{"0,0=first", "1048575,16383=last"};
    QTest::newRow("starts at B2")
        << QByteArray("B2:C4")
        << "<row r=\"2\">" + inlineCell("B2", "b2") + inlineCell("C2", "c2") + "</row><row r=\"3\">"
               + inlineCell("C3", "c3") + "</row><row r=\"4\">" + inlineCell("B4", "b4") + "</row>"
        << QStringList{"1,1=b2", "1,2=c2", "2,2=c3", "3,1=b4"};
    QTest::newRow("declared range smaller than the cells")
        << QByteArray("A1") << "<row r=\"1\">" + inlineCell("A1", "a") + "</row><row r=\"9\">" + inlineCell("D9", "d")
                                  + "</row>"
        << QStringList{"0,0=a", "8,3=d"};
    // An empty cell with data below it is kept as an empty entry, here "1,0=". The one in A4 has
    // nothing after it and leaves no entry at all.
    QTest::newRow("empty row keeps the rows below")
        << QByteArray() << "<row r=\"1\">" + inlineCell("A1", "x") + "</row><row r=\"2\">" + inlineCell("A2", "")
                               + "</row><row r=\"3\">" + inlineCell("A3", "y") + "</row><row r=\"4\">"
                               + inlineCell("A4", "") + "</row>"
        << QStringList{"0,0=x", "1,0=", "2,0=y"};
    // Without a reference a cell takes the column after its neighbour, and a row takes the index
    // after the previous row. An explicit reference moves that position: after C2 at column 2, the
    // next cell lands in column 3.
    QTest::newRow("rows and cells without references follow their neighbours")
        << QByteArray() << QByteArray("<row><c><v>1</v></c><c><v>2</v></c></row><row><c r=\"C2\"><v>3</v></c>"
                                      "<c><v>4</v></c></row>")
        << QStringList{"0,0=1", "0,1=2", "1,2=3", "1,3=4"};
    // XFE is one column past XFD, the last one in the grid. Only that cell is dropped, and A1,
    // which follows it in the same row, is still read.
    QTest::newRow("reference out of the grid skipped")
        << QByteArray() << "<row r=\"1\">" + inlineCell("XFE1", "wide") + inlineCell("A1", "ok") + "</row>"
        << QStringList{"0,0=ok"};
    // A finite number is normalised, so "2.50" becomes "2.5". "inf" would also parse as a double,
    // yet must stay as written.
    QTest::newRow("non-finite number kept as written")
        << QByteArray() << QByteArray("<row r=\"1\"><c r=\"A1\"><v>inf</v></c><c r=\"B1\"><v>2.50</v></c></row>")
        << QStringList{"0,0=inf", "0,1=2.5"};
}

void TestCommonApi::workbookCellsAreReadByTheirReferences()
{
    QFETCH(QByteArray, dimension);
    QFETCH(QByteArray, sheetData);
    QFETCH(QStringList, entries);
    // Named after the data row, so each case has its own file and a failed one can be told apart.
    const QString path = m_dir.filePath(QStringLiteral("%1.xlsx").arg(QTest::currentDataTag()));
    QVERIFY(writeWorkbook(path, dimension, sheetData));
    QStringList lines;
    QString kind;
    QMap<int, QMap<int, QString>> table;
    QString error;
    QVERIFY2(CommonApi::loadFilePointer(path, lines, kind, table, &error), qPrintable(error));
    QCOMPARE(flatten(table), entries);
}

void TestCommonApi::workbookAboveTheCellLimitIsRefusedWithItsReason()
{
    ConfigSettings settings(QStringLiteral("import.ini"));
    // Set writes through to disk at once, so the limit holds for the very next load. The workbook
    // below has four cells, one too many.
    settings.Set(QStringLiteral("workbook"), QStringLiteral("maxCells"), 3);
    const QString path = m_dir.filePath(QStringLiteral("four.xlsx"));
    QVERIFY(writeWorkbook(path, QByteArray("A1:B2"),
                          "<row r=\"1\">" + inlineCell("A1", "1") + inlineCell("B1", "2") + "</row><row r=\"2\">"
                              + inlineCell("A2", "3") + inlineCell("B2", "4") + "</row>"));
    QStringList lines;
    QString kind;
    QMap<int, QMap<int, QString>> table;
    table[0][0] = QStringLiteral("keep");
    QString error;
    // Must come before the call that logs. It also works as a check, because Qt Test fails the
    // function if no matching warning arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("more than 3 cells"));
    QVERIFY(!CommonApi::loadFilePointer(path, lines, kind, table, &error));
    QVERIFY2(error.contains(QStringLiteral("more than 3 cells")), qPrintable(error));
    // The refusal must leave the caller's table as it was, with none of the cells read before the
    // limit was hit.
    QCOMPARE(flatten(table), QStringList{"0,0=keep"});

    // The limit is inclusive: four cells pass when maxCells is 4.
    settings.Set(QStringLiteral("workbook"), QStringLiteral("maxCells"), 4);
    QVERIFY(CommonApi::loadFilePointer(path, lines, kind, table, &error));
    QCOMPARE(table.size(), 2);
    settings.Remove(QStringLiteral("workbook"), QStringLiteral("maxCells"));
}

// The first row names A1 four times under a limit of 3. It would fill a single table entry, so the
// count must go by the cells named in the sheet, not by the entries stored.
void TestCommonApi::workbookUnpackingPastItsBoundsIsRefused_data()
{
    QTest::addColumn<QByteArray>("sheetData");
    QTest::addColumn<QString>("reason");
    // A 534 KB sheet naming one cell 8.4 million times took 7 s; one 200 MB string, 11 s and 1.4 GB.
    QTest::newRow("one cell named again and again")
        << "<row r=\"1\">" + inlineCell("A1", "x").repeated(4) + "</row>" << QStringLiteral("names more than 3 cells");
    // 32768 characters is one more than a cell may hold. The sheet has a single cell, so the cell
    // limit can't be what refuses it. The row after it puts the same length in a plain value
    // instead of an inline string.
    QTest::newRow("text longer than a cell holds")
        << "<row r=\"1\">" + inlineCell("A1", QByteArray(32768, 'x')) + "</row>" << QStringLiteral("more than 32767 characters");
    QTest::newRow("value longer than a cell holds")
        << "<row r=\"1\"><c r=\"A1\"><v>" + QByteArray(32768, '7') + "</v></c></row>"
        << QStringLiteral("more than 32767 characters");
}

void TestCommonApi::workbookUnpackingPastItsBoundsIsRefused()
{
    QFETCH(QByteArray, sheetData);
    QFETCH(QString, reason);
    ConfigSettings settings(QStringLiteral("import.ini"));
    settings.Set(QStringLiteral("workbook"), QStringLiteral("maxCells"), 3);
    const QString path = m_dir.filePath(QStringLiteral("unpacking.xlsx"));
    QVERIFY(writeWorkbook(path, QByteArray(), sheetData));
    QStringList lines;
    QString kind;
    QMap<int, QMap<int, QString>> table;
    QString error;
    // The reason is plain text, so it is escaped before being used as a pattern.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(reason)));
    const bool read = CommonApi::loadFilePointer(path, lines, kind, table, &error);
    // The limit is removed before any check of the result, because QVERIFY returns from the
    // function on failure and would leave the limit in place for later tests.
    settings.Remove(QStringLiteral("workbook"), QStringLiteral("maxCells"));
    QVERIFY(!read);
    QVERIFY2(error.contains(reason), qPrintable(error));
}

void TestCommonApi::missingOrBrokenFileLeavesTableAlone()
{
    QStringList lines{QStringLiteral("x")};
    QString kind = QStringLiteral("before");
    QMap<int, QMap<int, QString>> table;
    table[0][0] = QStringLiteral("keep");

    // The kind is set from the extension even though the file can't be opened: .csv gives "excel",
    // and the unknown .dat clears it.
    QVERIFY(!CommonApi::loadFilePointer(m_dir.filePath(QStringLiteral("gone.csv")), lines, kind, table));
    QCOMPARE(kind, QStringLiteral("excel"));
    QVERIFY(!CommonApi::loadFilePointer(m_dir.filePath(QStringLiteral("gone.dat")), lines, kind, table));
    QCOMPARE(kind, QString());

    // Starts with the signature of a zip entry but has no central directory, so it passes for a
    // workbook until the archive is actually opened.
    const QString broken = write(QStringLiteral("broken.xlsx"), "PK\x03\x04 not really a zip");
    QVERIFY(!CommonApi::loadFilePointer(broken, lines, kind, table));
    QCOMPARE(table[0][0], QStringLiteral("keep"));
    QCOMPARE(lines, QStringList{QStringLiteral("x")});
}

void TestCommonApi::fontFamilyFallsBackToPath()
{
    const QString missing = m_dir.filePath(QStringLiteral("nofont.ttf"));
    // Asked twice so that a first failed attempt can't change the answer to the second.
    QCOMPARE(CommonApi::loadFontFamilyFromFiles(missing), missing);
    QCOMPARE(CommonApi::loadFontFamilyFromFiles(missing), missing);
    // Checked only where this font is installed. On other systems the test passes on the fallback
    // alone.
    const QString dejavu = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    if (QFile::exists(dejavu))
        QCOMPARE(CommonApi::loadFontFamilyFromFiles(dejavu), QStringLiteral("DejaVu Sans"));
}

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it
// or the program won't link.
VARNEX_TEST_MAIN(TestCommonApi)
#include "tst_commonapi.moc"
