/*
 * Exercises importing, exporting, naming and listing material presets, which are kept as INI files
 * in one folder and exchanged as a JSON array. The import tests hand JSON elements to
 * importPresets() and read the resulting INI file back; the export test goes the other way through
 * presetToJson() and writeExchangeFile(). Where python3 is present, its configparser and json
 * modules do part of the reading, so a mistake shared by Qt's writer and reader cannot hide.
 * init() gives each test an empty folder, which the tests reach through m_folder.
 */
#include "LaserTool/MaterialTest/MaterialPresetFiles.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace MaterialPresetFiles;

namespace {
// Runs a Python snippet on a file and returns its JSON output; null on failure.
QJsonDocument python(const QString &script, const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path});
    // waitForFinished() is false both when the interpreter did not start and when 30 seconds ran
    // out, and the exit code catches a script that raised. The null document has an empty object()
    // and array(), so a caller's comparisons fail instead of crashing.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(p.readAllStandardOutput());
}

// Every section of an INI file as configparser reads it (keys keep their case).
QJsonObject iniSections(const QString &path)
{
    // With interpolation left on, configparser would try to expand a percent sign in a value.
    // Values come out as text, so callers compare numbers and booleans with the characters that
    // stand in the file.
    return python(QStringLiteral("import configparser,json,sys\n"
                                 "c=configparser.ConfigParser(interpolation=None)\n"
                                 "c.optionxform=str\n"
                                 "c.read(sys.argv[1],encoding='utf-8')\n"
                                 "print(json.dumps({s:dict(c[s]) for s in c.sections()}))"),
                  path)
        .object();
}

// Builds an exchange element with 15 whole numbers, 19 fractions and 2 switches under "cutting",
// which makes the 36 keys the import test counts. Each cutting number is different, so a value
// stored under a neighbour's key is noticed.
QJsonObject fullElement(const QString &name)
{
    QJsonObject cutting;
    const char *const ints[] = {"MaterialSource", "Mode", "LinePassTimes", "FillType", "FillFillMode",
                                "FillPassTimes", "WordSource", "wordMode", "wordLinePassTimes", "wordFillType",
                                "wordFillFillMode", "wordFillPassTimes", "EdgeSource", "EdgeMode",
                                "EdgeLinePassTimes"};
    const char *const reals[] = {"Frequence", "Speed", "Power", "Pulse", "LineIncisionOffset", "FillSpace",
                                 "FillIndentation", "wordFrequence", "wordSpeed", "wordPower", "wordPulse",
                                 "wordLineIncisionOffset", "wordFillSpace", "wordFillIndentation", "edgeFrequence",
                                 "EdgeSpeed", "EdgePower", "edgePulse", "EdgeLineIncisionOffset"};
    // The counter runs on through both lists: MaterialSource gets 1, EdgeLinePassTimes 15, and the
    // first fraction, Frequence, 16 + 0.25 = 16.25. Inserting or reordering names shifts these
    // values and with them the numbers the import test expects.
    int n = 1;
    for (const char *k : ints)
        cutting.insert(QLatin1String(k), n++);
    for (const char *k : reals)
        cutting.insert(QLatin1String(k), n++ + 0.25);
    // The two switches differ so that swapping the plain and the word setting would be caught.
    cutting.insert(QStringLiteral("EnableFill"), false);
    cutting.insert(QStringLiteral("WordEnableFill"), true);
    return QJsonObject{
        {"name", name},
        {"vertical", QJsonObject{{"Num", 4}, {"ParameterIndex", 0}, {"MinValue", 600}, {"MaxValue", 3000},
                                 {"Height", 5.5}, {"YCenter", -5}}},
        {"horizontal", QJsonObject{{"Num", 3}, {"ParameterIndex", 1}, {"MinValue", 10}, {"MaxValue", 100},
                                   {"Width", 4}, {"XCenter", 10}}},
        {"enableText", true},
        {"enableEdge", false},
        {"cutting", cutting}};
}
} // namespace

class TestMaterialPresetFiles : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void importedPresetReadsBackWithConfigparser();
    void wrongJsonTypesTakeTheReadingRuleDefaults();
    void nameClashTriesTimeSuffixThenNumbers();
    void fileNamesStayInsideThePresetFolder_data();
    void fileNamesStayInsideThePresetFolder();
    void badExchangeFilesAreRefused_data();
    void badExchangeFilesAreRefused();
    void exportedFileReadsBackWithPythonJson();
    void presetsListByBaseNameAndAreFoundByShownName();

private:
    QString m_folder;
};

// Qt Test calls this before each test function and again before each data row, so a preset left by
// one row cannot cause a name clash in the next.
void TestMaterialPresetFiles::init()
{
    m_folder = presetFolder();
    QDir(m_folder).removeRecursively();
    // Some tests write files into the folder directly, without importPresets(), so it has to exist
    // before they run.
    QVERIFY(ensurePresetFolder());
}

void TestMaterialPresetFiles::importedPresetReadsBackWithConfigparser()
{
    if (!QFile::exists(QStringLiteral("/usr/bin/python3")))
        QSKIP("python3 reads the preset file");
    // The folder is empty, so no clash suffix is needed and an invalid QDateTime will do.
    const QStringList written = importPresets(m_folder, {fullElement(QStringLiteral("Oak, 3mm"))}, QDateTime());
    QCOMPARE(written, QStringList{QStringLiteral("Oak, 3mm")});
    const QJsonObject ini = iniSections(m_folder + QStringLiteral("/Oak, 3mm.ini"));
    // QSettings keeps [General] for keys without a group, so a group that is itself named General
    // goes to [%General]. The comma makes it quote the value, which would otherwise read back as a
    // string list; configparser leaves those quotes in the text.
    QCOMPARE(ini.value("%General").toObject().value("DisplayName").toString(), QStringLiteral("\"Oak, 3mm\""));
    const QJsonObject vertical = ini.value("Vertical").toObject();
    QCOMPARE(vertical.value("Num").toString(), QStringLiteral("4"));
    QCOMPARE(vertical.value("Height").toString(), QStringLiteral("5.5"));
    QCOMPARE(ini.value("Horizontal").toObject().value("XCenter").toString(), QStringLiteral("10"));
    // EnableText has no group and therefore lands in the plain [General] section.
    QCOMPARE(ini.value("General").toObject().value("EnableText").toString(), QStringLiteral("true"));
    const QJsonObject cutting = ini.value("CuttingSettings").toObject();
    QCOMPARE(cutting.size(), 36);
    QVERIFY(!cutting.contains("OutLine") && !cutting.contains("OutLine_word"));
    QCOMPARE(cutting.value("MaterialSource").toString(), QStringLiteral("1"));
    // A deeper group is written into the key with a backslash: CuttingSettings/Line/EdgePassTimes
    // becomes Line\EdgePassTimes in [CuttingSettings].
    QCOMPARE(cutting.value("Line\\EdgePassTimes").toString(), QStringLiteral("15"));
    QCOMPARE(cutting.value("Frequence").toString(), QStringLiteral("16.25"));
    QCOMPARE(cutting.value("EnableFill").toString(), QStringLiteral("false"));
    QCOMPARE(cutting.value("EnableFill_word").toString(), QStringLiteral("true"));
}

void TestMaterialPresetFiles::wrongJsonTypesTakeTheReadingRuleDefaults()
{
    // The wrong values miss their type in different ways: 2.5 and 3e10 are numbers that do not fit
    // an int, "10" is text, and 0 and true swap number and boolean. Width and LinePassTimes are
    // right and must survive, so one bad key does not spoil its group.
    const QJsonObject element{{"name", 17},
                              {"vertical", 5},
                              {"horizontal", QJsonObject{{"Num", 2.5}, {"MinValue", "10"}, {"Width", 7}}},
                              {"enableText", "yes"},
                              {"cutting", QJsonObject{{"MaterialSource", 3e10}, {"Speed", "fast"},
                                                      {"LinePassTimes", 2}, {"EnableFill", 0}, {"Mode", true}}}};
    const QStringList written = importPresets(m_folder, {element}, QDateTime());
    // A name that is not text falls back to this one, which also becomes the base of the file
    // name.
    QCOMPARE(written, QStringList{QStringLiteral("未命名")});
    QSettings s(m_folder + QStringLiteral("/未命名.ini"), QSettings::IniFormat);
    QCOMPARE(s.value("Vertical/Num").toInt(), 0);
    QCOMPARE(s.value("Horizontal/Num").toInt(), 0);
    QCOMPARE(s.value("Horizontal/MinValue").toDouble(), 0.0);
    QCOMPARE(s.value("Horizontal/Width").toDouble(), 7.0);
    QCOMPARE(s.value("EnableText").toString(), QStringLiteral("false"));
    QCOMPARE(s.value("CuttingSettings/MaterialSource").toInt(), 0);
    QCOMPARE(s.value("CuttingSettings/Speed").toDouble(), 0.0);
    QCOMPARE(s.value("CuttingSettings/Line/PassTimes").toInt(), 2);
    QCOMPARE(s.value("CuttingSettings/Mode").toInt(), 0);
    // The fill switches default to on; every other missing key to 0.
    QCOMPARE(s.value("CuttingSettings/EnableFill").toString(), QStringLiteral("true"));
    // This key was absent, while EnableFill above was present with the number 0; both end at the
    // same default.
    QCOMPARE(s.value("CuttingSettings/EnableFill_word").toString(), QStringLiteral("true"));
    QCOMPARE(s.value("CuttingSettings/EdgePower").toDouble(), 0.0);
}

void TestMaterialPresetFiles::nameClashTriesTimeSuffixThenNumbers()
{
    // A fixed moment makes the suffix predictable. Its single-digit day and hour show that the day
    // is not padded but the time is.
    const QDateTime now(QDate(2026, 1, 5), QTime(9, 7, 30));
    const QJsonObject oak{{"name", "Oak"}};
    QCOMPARE(importPresets(m_folder, {oak}, now), QStringList{"Oak"});
    // Both elements clash with the Oak already on disk. The first takes the time suffix; the
    // second finds that name taken as well and gets a 2 after it.
    QCOMPARE(importPresets(m_folder, {oak, oak}, now),
             (QStringList{"Oak (Jan 5, 09:07:30)", "Oak (Jan 5, 09:07:30) 2"}));
    QVERIFY(QFile::exists(m_folder + "/Oak (Jan 5, 09-07-30).ini"));
    QVERIFY(QFile::exists(m_folder + "/Oak (Jan 5, 09-07-30) 2.ini"));
    // Three imports must leave three files, so no clash overwrote an earlier preset.
    QCOMPARE(QDir(m_folder).entryList(QDir::Files).size(), 3);
    // The file name has hyphens where the shown time has colons, so deriving a name from a file
    // has to turn 09-07-30 back into 09:07:30.
    QCOMPARE(derivedDisplayName("Oak (Jan 5, 09-07-30).ini"), QStringLiteral("Oak (Jan 5, 09:07:30)"));
}

void TestMaterialPresetFiles::fileNamesStayInsideThePresetFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("base");
    QTest::newRow("slash") << "a/b" << false << "a-b";
    // The leading dot and the separator each become a hyphen while the second dot stays: "../evil"
    // turns into "-", ".", "-", "evil". The result is neither a parent path nor a hidden file.
    QTest::newRow("parent") << "../evil" << false << "-.-evil";
    QTest::newRow("backslash") << "..\\x" << false << "-.-x";
    QTest::newRow("control") << QString("bad\x01name\n") << false << "bad-name-";
    QTest::newRow("hidden") << ".secret" << false << "-secret";
    // For the same name the save flag decides what happens to the colon, as this row and the next
    // show.
    QTest::newRow("colon kept on import") << "12:30 test" << false << "12:30 test";
    QTest::newRow("colon on save") << "12:30 test" << true << "12-30 test";
    QTest::newRow("blank") << "   " << true << "";
    // Broke: a name past the file system's 255 bytes could not be imported at all.
    QTest::newRow("name longer than a file name may be") << QString(300, QChar(0x6728)) << false << QString(66, QChar(0x6728));
}

void TestMaterialPresetFiles::fileNamesStayInsideThePresetFolder()
{
    QFETCH(QString, name);
    QFETCH(bool, save);
    QFETCH(QString, base);
    // The longest row checks the cut: U+6728 takes 3 bytes in UTF-8, so 66 of them make 198 bytes,
    // or 202 with ".ini", which fits into 255.
    QCOMPARE(fileBase(name, save), base);
    // The import call takes no save flag, so rows for saving end with the name check, and an empty
    // base would leave no file name to look for.
    if (save || base.isEmpty())
        return;
    const QString outside = QFileInfo(m_folder).absolutePath();
    // The parent folder is listed before and after the import, hidden entries included. A name
    // that climbed out of the preset folder would show up there as a new entry.
    const QStringList before = QDir(outside).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QCOMPARE(importPresets(m_folder, {QJsonObject{{"name", name}}}, QDateTime()), QStringList{name});
    // QDir::Files without Hidden skips dot files, so this also fails if the preset was written
    // under a hidden name.
    QCOMPARE(QDir(m_folder).entryList({"*.ini"}, QDir::Files), QStringList{base + ".ini"});
    QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    // Only the file name is altered or cut. The name as given is kept apart from it and comes back
    // whole, even at 300 characters.
    QCOMPARE(displayName(m_folder + "/" + base + ".ini"), name);
}

void TestMaterialPresetFiles::badExchangeFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("count");
    QTest::newRow("empty array") << QByteArray("[]") << QString() << 0;
    // The element 5 is not an object but is still counted: reading checks that the top level is an
    // array, not what its elements hold.
    QTest::newRow("two presets") << QByteArray("[{\"name\":\"a\"}, 5]") << QString() << 2;
    QTest::newRow("object") << QByteArray("{\"name\":\"a\"}") << "文件格式不正确" << 0;
    QTest::newRow("not json") << QByteArray("[{\"name\":") << "文件格式不正确" << 0;
    QTest::newRow("empty file") << QByteArray() << "文件格式不正确" << 0;
    // Spaces between brackets are valid JSON, so only the size can cause the refusal:
    // kMaxExchangeBytes plus the two brackets.
    QTest::newRow("over 16 MiB") << ("[" + QByteArray(kMaxExchangeBytes, ' ') + "]") << "文件格式不正确" << 0;
    // The single hyphen is a marker: the test then uses a path that does not exist instead of
    // writing a file.
    QTest::newRow("unreadable") << QByteArray("-") << "无法打开文件" << 0;
}

void TestMaterialPresetFiles::badExchangeFilesAreRefused()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    QFETCH(int, count);
    QTemporaryDir dir;
    QString path = dir.filePath("in.otmt");
    if (content == "-") {
        path = dir.filePath("missing.otmt");
    } else {
        // f goes out of scope at the end of this branch, which closes and flushes the file before
        // readExchangeFile() opens it.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    const ExchangeRead read = readExchangeFile(path);
    QCOMPARE(read.error, error);
    QCOMPARE(read.presets.size(), count);
}

void TestMaterialPresetFiles::exportedFileReadsBackWithPythonJson()
{
    if (!QFile::exists(QStringLiteral("/usr/bin/python3")))
        QSKIP("python3 reads the exchange file");
    const QString path = m_folder + "/Birch.ini";
    {
        // The enclosing block ends this QSettings before the export reads the path, because its
        // destructor writes the pending changes to disk.
        QSettings s(path, QSettings::IniFormat);
        PresetValues v;
        // Position matters in these lists: the second value is exported as ParameterIndex and the
        // third as MinValue.
        v.vertical = {4, 2, 0.01, 0.5, 6, -5};
        v.horizontal = {3, 1, 10, 100, 5, 10};
        v.enableEdge = true;
        writeWindowKeys(s, v);
        s.remove("General/DisplayName"); // a file without it exports its base name
        s.setValue("CuttingSettings/Speed", 1234.5);
        // Three awkward values follow: the text "1" must be exported as the number 1, OutLine must
        // stay out of the exchange file, and the text "x", which is no number, must become 0.
        s.setValue("CuttingSettings/Mode", "1");
        s.setValue("CuttingSettings/OutLine", true);
        s.setValue("CuttingSettings/Line/PassTimes", "x");
    }
    QTemporaryDir dir;
    const QString out = dir.filePath("presets.otmt");
    QVERIFY(writeExchangeFile(out, QJsonArray{presetToJson(path)}));
    const QJsonArray array = python(QStringLiteral("import json,sys\nprint(json.dumps(json.load(open(sys.argv[1],"
                                                   "encoding='utf-8'))))"),
                                    out)
                                 .array();
    QCOMPARE(array.size(), 1);
    const QJsonObject e = array.at(0).toObject();
    QCOMPARE(e.value("name").toString(), QStringLiteral("Birch"));
    QCOMPARE(e.value("vertical").toObject().value("MinValue").toDouble(), 0.01);
    QCOMPARE(e.value("vertical").toObject().value("ParameterIndex").toInt(), 2);
    QCOMPARE(e.value("horizontal").toObject().value("XCenter").toDouble(), 10.0);
    QCOMPARE(e.value("enableEdge").toBool(), true);
    QCOMPARE(e.value("enableText").toBool(), false);
    const QJsonObject cutting = e.value("cutting").toObject();
    // The count equals that of the full import element, so the export writes the whole set of keys
    // and not just those this test set by hand.
    QCOMPARE(cutting.size(), 36);
    QVERIFY(!cutting.contains("OutLine"));
    QCOMPARE(cutting.value("Speed").toDouble(), 1234.5);
    QCOMPARE(cutting.value("Mode").toInt(), 1);
    QCOMPARE(cutting.value("LinePassTimes").toInt(), 0);
    QCOMPARE(cutting.value("EnableFill").toBool(), true);
    // Written where asked, with the extension added by the caller: a blocked target says so.
    QVERIFY(!writeExchangeFile(dir.filePath("no/such/folder/x.otmt"), QJsonArray{}));
}

void TestMaterialPresetFiles::presetsListByBaseNameAndAreFoundByShownName()
{
    // The names differ in case and are created out of order, so the order checked below comes from
    // presetFiles(): capitals sort before lower case, giving A, C, Oak, b.
    for (const char *name : {"b", "A", "C"}) {
        QSettings s(m_folder + "/" + name + ".ini", QSettings::IniFormat);
        s.setValue("General/DisplayName", QString::fromLatin1(name));
    }
    { QFile(m_folder + "/Oak (Jan 5, 09-07-30).ini").open(QIODevice::WriteOnly); }
    { QFile(m_folder + "/.hidden.ini").open(QIODevice::WriteOnly); }
    // This directory and the hidden file above both end in .ini but are no presets, and the list
    // must leave them out.
    QDir(m_folder).mkdir("dir.ini");
    QStringList shown;
    for (const QString &path : presetFiles(m_folder, true))
        shown << displayName(path);
    QCOMPARE(shown, (QStringList{"A", "C", "Oak (Jan 5, 09:07:30)", "b"}));
    // A file without its display name key is still the one its entry applies and deletes.
    QCOMPARE(QFileInfo(findPresetFile(m_folder, "Oak (Jan 5, 09:07:30)")).fileName(),
             QStringLiteral("Oak (Jan 5, 09-07-30).ini"));
    QCOMPARE(QFileInfo(findPresetFile(m_folder, "b")).fileName(), QStringLiteral("b.ini"));
    // Matching respects case: b.ini exists, yet "B" finds nothing and gives an empty path.
    QVERIFY(findPresetFile(m_folder, "B").isEmpty());
}

// The class is defined in a source file, so the moc file included below supplies its meta-object
// code and has to come after the class.
VARNEX_TEST_MAIN(TestMaterialPresetFiles)
#include "tst_materialpresetfiles.moc"
