/*
 * Exercises the ColourTable functions on real INI files in a scratch directory that init() empties
 * before each test function and data row. Most tests write a small table by hand or through
 * saveEntry(), run one operation, then read the result back with loadColourTable(). Where the
 * bytes on disk matter they are compared raw, and one test parses the written file with Python so
 * that a writer and a loader sharing the same mistake cannot hide it. Entries are identified by
 * the number in their group name, and a mark group and a fill group with the same number form one
 * entry.
 */
#include "TopCommonWindows/ColourTable.h"
#include "LayerIni.h"
#include "TestEnvironment.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

namespace {

// A file that cannot be opened gives the same empty result as an empty file, so a comparison says
// something only when the expected bytes are not empty.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The truncation matters when a test writes the same path twice: a shorter text must not keep the
// tail of the longer one. QVERIFY returns from this helper only, so after a failed open the
// failure is recorded but the calling test runs on. The file is closed on return, so the next
// reader sees all the bytes.
void writeText(const QString &path, const QByteArray &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// Every group of an INI file as Python's configparser reads it: {group: {key: text}}.
QJsonObject readWithPython(const QString &path)
{
    QProcess p;
    // optionxform=str keeps the case of the keys, which configparser would otherwise lower, so
    // that COLOR_NAME can be looked up as written. interpolation=None leaves a % in a value as
    // plain text. json.dumps escapes non-ASCII characters, so Chinese names arrive intact whatever
    // encoding Python uses for its output.
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import configparser,json,sys\n"
                            "c=configparser.ConfigParser(interpolation=None)\n"
                            "c.optionxform=str\n"
                            "c.read(sys.argv[1],encoding='utf-8')\n"
                            "print(json.dumps({s:dict(c[s]) for s in c.sections()}))"),
             path});
    // A process that did not start, ran past 30 seconds or failed gives an empty object. Lookups
    // in it yield empty strings, so the caller's comparisons fail instead of passing by accident.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

} // namespace

// QTest runs the private slots in the order declared here. A slot ending in _data fills the rows
// for the test of the same name, which then runs once for each row.
class TestColourTable : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void handMadeFilesReadAsTheirGroupsSay_data();
    void handMadeFilesReadAsTheirGroupsSay();
    void markingValuesAreHeldToTheirBounds_data();
    void markingValuesAreHeldToTheirBounds();
    void readingNeverWritesTheFileBack();
    void writtenEntryReadsBackThroughAnIndependentReader();
    void builtInNamesOnlyUnderTheirOwnKey();
    void deletingLeavesOtherKeysAndNewKeysNeverReuseOld();
    void failedImportLeavesTheTableByteIdentical_data();
    void failedImportLeavesTheTableByteIdentical();
    void importAndExportReplaceWholeFiles();
    void defaultTableIsDeployedOnceWithOwnerPermissions();

private:
    QString m_dir;
    // Only a path: init() creates no file there, so each test starts without a table until it
    // writes, saves, imports or deploys one.
    QString m_table;
};

void TestColourTable::init()
{
    m_dir = TestEnvironment::root() + QStringLiteral("/colourtable");
    // Leftovers would change results: the import test counts the files in this directory, and the
    // deployment test needs the table to be absent.
    QDir(m_dir).removeRecursively();
    QVERIFY(QDir().mkpath(m_dir));
    m_table = m_dir + QStringLiteral("/ColourParamList.ini");
}

void TestColourTable::handMadeFilesReadAsTheirGroupsSay_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("name");   // of the first key
    QTest::addColumn<QColor>("colour");  // of the first key
    QTest::addColumn<double>("speed");   // of the first key
    QTest::addColumn<bool>("fill");      // enableFill of the first key

    // The group number alone creates entry 7. SPEED=5 is not taken from a group with an unknown
    // suffix, so the speed stays at the default 1000.
    QTest::newRow("odd suffix gives a default entry")
        << QByteArray("[Item_7_Whatever]\nSPEED=5\n") << QList<int>{7} << QString() << QColor() << 1000.0 << false;
    // One component out of range drops the whole colour instead of clamping it to 12, 255, 4. The
    // entry keeps its invalid default QColor, while the name from the same group is still read.
    QTest::newRow("rgb above 255 keeps the colour")
        << QByteArray("[Item_1_MarkParam]\nrgb=12, 300, 4\nCOLOR_NAME=a\n") << QList<int>{1} << "a" << QColor()
        << 1000.0 << false;
    QTest::newRow("negative rgb keeps the colour")
        << QByteArray("[Item_1_MarkParam]\nrgb=-1, 0, 0\n") << QList<int>{1} << QString() << QColor() << 1000.0
        << false;
    QTest::newRow("two rgb items keep the colour")
        << QByteArray("[Item_1_MarkParam]\nrgb=12, 30\n") << QList<int>{1} << QString() << QColor() << 1000.0
        << false;
    // Spaces inside the quotes and around the commas are both dropped, which leaves 12, 30 and 4.
    QTest::newRow("rgb with spaces is trimmed")
        << QByteArray("[Item_2_MarkParam]\nrgb=\" 12 \", 30 ,4\nSPEED=250.5\n") << QList<int>{2} << QString()
        << QColor(12, 30, 4) << 250.5 << false;
    QTest::newRow("lone fill group has an empty name")
        << QByteArray("[Item_4_FillParam]\nenableFill=true\n") << QList<int>{4} << QString() << QColor() << 1000.0
        << true;
    QTest::newRow("mark and fill group make one entry")
        << QByteArray("[Item_3_MarkParam]\nCOLOR_NAME=x\nSPEED=7\n[Item_3_FillParam]\nenableFill=true\n")
        << QList<int>{3} << "x" << QColor() << 7.0 << true;
    // An over-long number was read as key 0 and took over entry 0's regions.
    QTest::newRow("over-long number is skipped")
        << QByteArray("[Item_99999999999_MarkParam]\nCOLOR_NAME=big\n[Item_5_MarkParam]\nCOLOR_NAME=five\n")
        << QList<int>{5} << "five" << QColor() << 1000.0 << false;
    // Key 0 is a valid key here, which is why an unreadable number may not fall back to it.
    QTest::newRow("foreign groups and NextKey are ignored")
        << QByteArray("[Table]\nNextKey=12\n[Other]\nA=1\n[Item_0_MarkParam]\nCOLOR_NAME=n\n") << QList<int>{0}
        << "n" << QColor() << 1000.0 << false;
    // Text that is no number gives 0, not the default 1000. A value such as nan, which does
    // convert but is not finite, keeps the default instead, as the bounds test below expects.
    QTest::newRow("unconvertible number reads as 0")
        << QByteArray("[Item_0_MarkParam]\nSPEED=fast\n") << QList<int>{0} << QString() << QColor() << 0.0 << false;
}

void TestColourTable::handMadeFilesReadAsTheirGroupsSay()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<int>, keys);
    writeText(m_table, text);
    const ColourTableMap table = ColourTable::loadColourTable(m_table);
    // This has to come before first(): a failing QCOMPARE leaves the test, so first() is not
    // reached with an empty table.
    QCOMPARE(table.keys(), keys);
    const colourParam &e = table.first();
    QTEST(e.colorName, "name");
    QTEST(e.color, "colour");
    QTEST(e.markParam.speed, "speed");
    QTEST(e.fillParam.enableFill, "fill");
}

void TestColourTable::markingValuesAreHeldToTheirBounds_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<double>("value"); // the field the line sets, as read
    // A colour number's values went to its regions as the file held them: POWER_MIN 900 was nine
    // times full power.
    QTest::newRow("power 900") << QByteArray("POWER_MIN=900") << 100.0;
    QTest::newRow("power -20") << QByteArray("POWER_MIN=-20") << 0.0;
    QTest::newRow("passes 1e12") << QByteArray("REPEAT=1e12") << 1e6;
    QTest::newRow("frequency 1e9") << QByteArray("FREQ=1e9") << 1e5;
    // There is no nearest bound for a value that is not a number, so the default 1000 stands.
    QTest::newRow("speed not finite keeps the default") << QByteArray("SPEED=nan") << 1000.0;
    QTest::newRow("in range as written") << QByteArray("POWER_MIN=55.5") << 55.5;
}

void TestColourTable::markingValuesAreHeldToTheirBounds()
{
    QFETCH(QByteArray, line);
    QFETCH(double, value);
    // A file of its own: the settings cache would take a rewrite of the same size and second for the last one.
    const QString path = m_dir + QStringLiteral("/%1.ini").arg(qHash(line));
    writeText(path, "[Item_3_MarkParam]\n" + line + "\n");
    const MARK_PARAM m = ColourTable::loadColourTable(path).value(3).markParam;
    // Everything before the equals sign, so POWER_MIN=900 gives POWER_MIN.
    const QByteArray key = line.left(line.indexOf('='));
    // Any key other than the three named here falls through to the speed field, so a row for a
    // further key needs its own branch.
    const double read = key == "POWER_MIN" ? m.powerMin : key == "REPEAT" ? m.repeat : key == "FREQ" ? m.freq : m.speed;
    QCOMPARE(read, value);
}

void TestColourTable::readingNeverWritesTheFileBack()
{
    // The two-part rgb and the fill group without keys are things a loader might tidy up; byte
    // equality afterwards shows that it kept its hands off the file.
    const QByteArray text("[Item_1_MarkParam]\nrgb=1,2\n[Item_2_FillParam]\n");
    writeText(m_table, text);
    ColourTable::loadColourTable(m_table);
    QCOMPARE(fileBytes(m_table), text);
    // A missing file reads as an empty table, and the next check makes sure that asking for it did
    // not create it.
    QVERIFY(ColourTable::loadColourTable(m_dir + QStringLiteral("/missing.ini")).isEmpty());
    QVERIFY(!QFile::exists(m_dir + QStringLiteral("/missing.ini")));
}

void TestColourTable::writtenEntryReadsBackThroughAnIndependentReader()
{
    if (!havePython())
        QSKIP("python3 reads the written table");
    colourParam e;
    e.colorName = QStringLiteral("深红 1");
    e.color = QColor(200, 40, 41);
    e.markParam.speed = 1234.5;
    e.markParam.light = 2;
    e.fillParam.enableFill = true;
    // 0.5 is exact in float and double alike, so the comparison after the trip through text is not
    // blurred by rounding.
    e.fillParam.dist = 0.5f;
    e.fillParam.angle = 45;
    QVERIFY(ColourTable::saveEntry(m_table, 6, e));

    const QJsonObject ini = readWithPython(m_table);
    const QJsonObject mark = ini.value(QStringLiteral("Item_6_MarkParam")).toObject();
    const QJsonObject fill = ini.value(QStringLiteral("Item_6_FillParam")).toObject();
    QCOMPARE(mark.value(QStringLiteral("COLOR_NAME")).toString(), e.colorName);
    // Spaces are removed first because the writer may put them after the commas: 200, 40, 41 and
    // 200,40,41 are both accepted.
    QCOMPARE(mark.value(QStringLiteral("rgb")).toString().remove(QLatin1Char(' ')), QStringLiteral("200,40,41"));
    QCOMPARE(mark.value(QStringLiteral("SPEED")).toString().toDouble(), 1234.5);
    QCOMPARE(mark.value(QStringLiteral("RED_LIGHT")).toString(), QStringLiteral("2"));
    QCOMPARE(fill.value(QStringLiteral("enableFill")).toString(), QStringLiteral("true"));
    QCOMPARE(fill.value(QStringLiteral("dist")).toString().toDouble(), 0.5);
    QCOMPARE(fill.value(QStringLiteral("angle")).toString().toDouble(), 45.0);

    const colourParam back = ColourTable::loadColourTable(m_table).value(6);
    QCOMPARE(back.colorName, e.colorName);
    QCOMPARE(back.color, e.color);
    QCOMPARE(back.markParam.light, 2);
}

void TestColourTable::builtInNamesOnlyUnderTheirOwnKey()
{
    // Two entries carry the same text, so only the key can decide which one is translated.
    writeText(m_table, QByteArray("[Item_0_MarkParam]\nCOLOR_NAME=粉色\n[Item_3_MarkParam]\nCOLOR_NAME=粉色\n"));
    ColourTableMap table = ColourTable::loadColourTable(m_table);
    struct English : QTranslator
    {
        // Answers for a single context and source text. A null string for everything else tells Qt
        // to go on looking and finally use the source text.
        QString translate(const char *context, const char *source, const char *, int) const override
        {
            return qstrcmp(context, "MarkColoursWidget") == 0 && QString::fromUtf8(source) == QStringLiteral("粉色")
                       ? QStringLiteral("Pink")
                       : QString();
        }
        // No translation file is loaded, so the base class would call this translator empty, and
        // installTranslator() would report failure and send no language change event.
        bool isEmpty() const override { return false; }
    } english;
    QCoreApplication::installTranslator(&english);
    ColourTable::translateColorNames(table);
    // Taken out before the comparisons, because a failing one leaves the function at once.
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(table.value(0).colorName, QStringLiteral("Pink"));
    QCOMPARE(table.value(3).colorName, QStringLiteral("粉色"));
}

void TestColourTable::deletingLeavesOtherKeysAndNewKeysNeverReuseOld()
{
    for (int k = 0; k < 5; ++k) {
        colourParam e;
        e.colorName = QStringLiteral("c%1").arg(k);
        e.color = QColor(k, k, k);
        QVERIFY(ColourTable::saveEntry(m_table, k, e));
    }
    QVERIFY(ColourTable::deleteEntry(m_table, 1));
    // One deletion from the middle and one at the top: the first shows that the other keys are not
    // renumbered, the second sets up the key allocation below.
    QVERIFY(ColourTable::deleteEntry(m_table, 4));
    const ColourTableMap table = ColourTable::loadColourTable(m_table);
    QCOMPARE(table.keys(), (QList<int>{0, 2, 3}));
    QCOMPARE(table.value(3).colorName, QStringLiteral("c3"));
    // Key 4 was the highest ever used: it is not handed out again.
    QCOMPARE(ColourTable::allocateKey(m_table), 5);
    // No entry was saved under 5, yet the next call gives 6: handing out a key already uses it up.
    QCOMPARE(ColourTable::allocateKey(m_table), 6);
}

void TestColourTable::failedImportLeavesTheTableByteIdentical_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("missing file") << QStringLiteral("nothere.ini");
    QTest::newRow("over 16 MiB") << QStringLiteral("huge.ini");
}

void TestColourTable::failedImportLeavesTheTableByteIdentical()
{
    QFETCH(QString, source);
    const QByteArray before("[Item_0_MarkParam]\nCOLOR_NAME=keep\n");
    writeText(m_table, before);
    const QString huge = m_dir + QStringLiteral("/huge.ini");
    {
        // The inner scope closes the file before the import reads it. resize() sets the length to
        // one byte over the limit without writing content, and the file is made for both rows so
        // that the file count below is the same.
        QFile f(huge);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(ColourTable::kMaxImportBytes + 1));
    }
    QString error;
    QVERIFY(!ColourTable::importTable(m_dir + QLatin1Char('/') + source, m_table, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(fileBytes(m_table), before);
    // The two files are the table and huge.ini. Hidden files are counted too, so a temporary file
    // left behind by the failed import would show up.
    QCOMPARE(QDir(m_dir).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void TestColourTable::importAndExportReplaceWholeFiles()
{
    writeText(m_table, "[Item_0_MarkParam]\nCOLOR_NAME=old\n");
    const QString other = m_dir + QStringLiteral("/other.ini");
    writeText(other, "[Item_9_MarkParam]\nCOLOR_NAME=new\n");
    QString error;
    QVERIFY(ColourTable::importTable(other, m_table, &error));
    // Key 0 is gone: an import replaces the table and does not merge into it.
    QCOMPARE(ColourTable::loadColourTable(m_table).keys(), QList<int>{9});
    // init() made no sub directory, so the export has to create it.
    const QString exported = m_dir + QStringLiteral("/sub/exported.ini");
    QVERIFY(ColourTable::exportTable(m_table, exported, &error));
    QCOMPARE(fileBytes(exported), fileBytes(m_table));
    // The next new entry lies past the imported keys.
    QCOMPARE(ColourTable::allocateKey(m_table), 10);
}

void TestColourTable::defaultTableIsDeployedOnceWithOwnerPermissions()
{
    ColourTable::deployDefaultColourTable(m_table);
    const ColourTableMap table = ColourTable::loadColourTable(m_table);
    QCOMPARE(table.size(), 10);
    QCOMPARE(table.value(0).colorName, QStringLiteral("粉色"));
    QVERIFY(table.value(9).color.isValid());
    // Later saves by the same user need to write to the deployed file.
    QVERIFY(QFile::permissions(m_table) & QFileDevice::WriteOwner);
    writeText(m_table, "[Item_0_MarkParam]\nCOLOR_NAME=mine\n");
    // The second call finds a table in place and must leave it alone; an overwrite would bring
    // back the default name of entry 0.
    ColourTable::deployDefaultColourTable(m_table);
    QCOMPARE(ColourTable::loadColourTable(m_table).value(0).colorName, QStringLiteral("mine"));
}

VARNEX_TEST_MAIN(TestColourTable)
#include "tst_colourtable.moc"
