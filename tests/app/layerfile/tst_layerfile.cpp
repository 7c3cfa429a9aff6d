/*
 * Checks the static functions of LayerFile and the layer objects it opens against real files in
 * the layer folder. Python writes the INI files, so reading is tested on text that Qt didn't
 * produce. Data rows cover names, numbers, booleans and fill spacing, and the remaining tests
 * cover listing, writing, renaming and deleting. A second folder, m_outside, holds files that must
 * stay untouched, and init() empties both folders before each test or data row.
 */
#include "CommonPropertyBar/LayerFile.h"
#include "LayerIni.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QtTest>

// Tests plant files straight on disk, including ones LayerFile must refuse, and then ask LayerFile
// what it makes of them.
class TestLayerFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void nameCheck_data();
    void nameCheck();
    void enumerationListsOnlyLayersSortedIgnoringCase();
    void numbersAreReadAsRealsAndBadTextGivesTheDefault_data();
    void numbersAreReadAsRealsAndBadTextGivesTheDefault();
    void booleansAcceptOnlyTruthWords_data();
    void booleansAcceptOnlyTruthWords();
    void fillSpaceIsNeverZeroNorTiny_data();
    void fillSpaceIsNeverZeroNorTiny();
    void rowNumberFindsTheLayerName();
    void writeKeepsForeignKeysAndStaysInTheFolder();
    void nothingIsWrittenDeletedOrRenamedOutsideTheFolder();

private:
    // Takes the full file name with its ending and checks nothing, so tests can plant notes.txt,
    // .hidden.ini or a link. LayerFile::filePath would reject or alter some of these.
    QString layerPath(const QString &fileName) const { return LayerFile::folder() + QLatin1Char('/') + fileName; }
    QString m_outside;
};

void TestLayerFile::initTestCase()
{
    if (!havePython())
        QSKIP("python3 writes the layer files of these tests");
    m_outside = TestEnvironment::root() + QStringLiteral("/outside");
}

// Removing the layer folder also removes the links that tests leave in it. Both folders are then
// created afresh, so results don't depend on the order of the tests.
void TestLayerFile::init()
{
    QDir(LayerFile::folder()).removeRecursively();
    QDir(m_outside).removeRecursively();
    QVERIFY(LayerFile::ensureFolder());
    QVERIFY(QDir().mkpath(m_outside));
}

// Blanks at the ends are trimmed before the name is judged, so "  wood  " passes while "  .x"
// fails for its leading dot. The length limit sits between 100 and 101 characters.
void TestLayerFile::nameCheck_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "wood" << true;
    QTest::newRow("trimmed") << "  wood  " << true;
    QTest::newRow("chinese") << QStringLiteral("木材 3mm") << true;
    QTest::newRow("inner dot") << "a.ini" << true;
    QTest::newRow("100 chars") << QString(100, QLatin1Char('x')) << true;
    QTest::newRow("101 chars") << QString(101, QLatin1Char('x')) << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blank") << "   " << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("leading dot") << ".hidden" << false;
    QTest::newRow("trimmed leading dot") << "  .x" << false;
    QTest::newRow("parent path") << "../escape" << false;
    for (const char *c : {"\\", "/", ":", "*", "?", "\"", "<", ">", "|"})
        QTest::newRow(qPrintable(QStringLiteral("char %1").arg(QLatin1String(c)))) << QStringLiteral("a%1b").arg(QLatin1String(c)) << false;
    QTest::newRow("tab") << "a\tb" << false;
    QTest::newRow("newline") << "a\nb" << false;
    // The literal is split because a hex escape takes every hex digit that follows: "\x7fb" would
    // be read as one escape instead of the delete character and a b.
    QTest::newRow("delete char") << QStringLiteral("a\x7f" "b") << false;
}

// An empty path is how filePath reports a refused name, so it must agree with isValidName on each
// row. A valid name is trimmed in the path.
void TestLayerFile::nameCheck()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(LayerFile::isValidName(name), valid);
    QCOMPARE(LayerFile::filePath(name).isEmpty(), !valid);
    if (valid)
        QCOMPARE(LayerFile::filePath(name), LayerFile::folder() + QLatin1Char('/') + name.trimmed() + QStringLiteral(".ini"));
}

// Thirteen entries are planted and three count as layers. The others drop out for their ending, a
// leading dot, an unusable SerialNumber, or being AdvParam, a directory or a link.
void TestLayerFile::enumerationListsOnlyLayersSortedIgnoringCase()
{
    QVERIFY(writeLayerIni(layerPath("wood.ini"), {{"SerialNumber", 0}}));
    QVERIFY(writeLayerIni(layerPath("Apple.ini"), {{"SerialNumber", 4}}));
    QVERIFY(writeLayerIni(layerPath("a.ini.ini"), {{"SerialNumber", 5}}));
    QVERIFY(writeLayerIni(layerPath("AdvParam.ini"), {{"MARK_SPEED", 100}}));
    QVERIFY(writeLayerIni(layerPath("notes.txt"), {{"SerialNumber", 1}}));
    // The ending must be lower case here, although the serial number is fine.
    QVERIFY(writeLayerIni(layerPath("Glass.INI"), {{"SerialNumber", 2}}));
    QVERIFY(writeLayerIni(layerPath("big.ini"), {{"SerialNumber", 256}}));
    QVERIFY(writeLayerIni(layerPath("neg.ini"), {{"SerialNumber", -1}}));
    QVERIFY(writeLayerIni(layerPath("frac.ini"), {{"SerialNumber", "1.5"}}));
    QVERIFY(writeLayerIni(layerPath("word.ini"), {{"SerialNumber", "abc"}}));
    QVERIFY(writeLayerIni(layerPath(".hidden.ini"), {{"SerialNumber", 3}}));
    QVERIFY(QDir().mkpath(layerPath("folder.ini")));
    QVERIFY(writeLayerIni(m_outside + "/elsewhere.ini", {{"SerialNumber", 6}}));
    // The link's target is a valid layer with a number of its own, so it can only be refused for
    // being a link.
    QVERIFY(QFile::link(m_outside + "/elsewhere.ini", layerPath("linked.ini")));

    // Ignoring case, "a.ini" precedes "Apple" because "." sorts before "p". A case-sensitive sort
    // would put "Apple" first.
    QCOMPARE(LayerFile::names(), (QStringList{"a.ini", "Apple", "wood"}));
    QVERIFY(!LayerFile::open("AdvParam"));
    QVERIFY(!LayerFile::open("linked"));
    QCOMPARE(LayerFile::open("wood")->serialNumber(), 0);
    QCOMPARE(LayerFile::nameOfFile("Glass.INI"), QString());
    // Only the last ending is cut off, so a layer may itself be called a.ini.
    QCOMPARE(LayerFile::nameOfFile("a.ini.ini"), QStringLiteral("a.ini"));
}

// Text that isn't a finite number in range gives the fallback and is never clamped: 1000.5 yields
// 42, not 1000. Likewise 1e400 is beyond what a double can hold. Integers are read as reals and
// then rounded, so 2.5 becomes 3.
void TestLayerFile::numbersAreReadAsRealsAndBadTextGivesTheDefault_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("asInteger");
    QTest::addColumn<double>("expected");
    // Fallback 42; range 0..1000.
    QTest::newRow("real stays real") << "25.75" << false << 25.75;
    QTest::newRow("integer text") << "7" << true << 7.0;
    QTest::newRow("pass count 2.5 rounds up") << "2.5" << true << 3.0;
    QTest::newRow("spaces") << " 12 " << false << 12.0;
    QTest::newRow("word") << "abc" << false << 42.0;
    QTest::newRow("word as integer") << "abc" << true << 42.0;
    QTest::newRow("nan") << "nan" << false << 42.0;
    QTest::newRow("inf") << "inf" << false << 42.0;
    QTest::newRow("overflow") << "1e400" << false << 42.0;
    QTest::newRow("negative") << "-3" << false << 42.0;
    QTest::newRow("negative integer") << "-3" << true << 42.0;
    QTest::newRow("above range") << "1000.5" << false << 42.0;
    QTest::newRow("empty") << "" << false << 42.0;
}

void TestLayerFile::numbersAreReadAsRealsAndBadTextGivesTheDefault()
{
    QFETCH(QString, text);
    QFETCH(bool, asInteger);
    QFETCH(double, expected);
    // The SerialNumber makes n.ini a layer that open() accepts. Value is the key under test.
    QVERIFY(writeLayerIni(layerPath("n.ini"), {{"SerialNumber", 1}, {"Value", text}}));
    const auto layer = LayerFile::open("n");
    QVERIFY(layer);
    const double got = asInteger ? layer->integer("Value", 42, 0, 1000) : layer->real("Value", 42, 0, 1000);
    QCOMPARE(got, expected);
    // A key that isn't in the file gives the fallback too, here with no range passed.
    QCOMPARE(layer->real("Missing", 42), 42.0);
}

// For the four truth words the fallback is the opposite of the expected value, so a reader that
// merely returned the fallback would fail. The word "abc" is tried with both fallbacks.
void TestLayerFile::booleansAcceptOnlyTruthWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fallback");
    QTest::addColumn<bool>("expected");
    QTest::newRow("true") << "true" << false << true;
    QTest::newRow("false") << "false" << true << false;
    QTest::newRow("1") << "1" << false << true;
    QTest::newRow("0") << "0" << true << false;
    QTest::newRow("word keeps fallback") << "abc" << true << true;
    QTest::newRow("word keeps other fallback") << "abc" << false << false;
}

void TestLayerFile::booleansAcceptOnlyTruthWords()
{
    QFETCH(QString, text);
    QFETCH(bool, fallback);
    QFETCH(bool, expected);
    QVERIFY(writeLayerIni(layerPath("b.ini"), {{"SerialNumber", 1}, {"EnableFill", text}}));
    QCOMPARE(LayerFile::open("b")->boolean("EnableFill", fallback), expected);
}

// Two different rules apply. Zero, negative numbers and bad text give the fallback 0.04, while a
// positive value that is too small is raised to kMinFillSpace.
void TestLayerFile::fillSpaceIsNeverZeroNorTiny_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("normal") << "0.05" << 0.05;
    QTest::newRow("zero") << "0" << 0.04;
    QTest::newRow("negative") << "-1" << 0.04;
    QTest::newRow("tiny raised") << "0.0000001" << LayerFile::kMinFillSpace;
    QTest::newRow("word") << "abc" << 0.04;
    QTest::newRow("nan") << "nan" << 0.04;
}

void TestLayerFile::fillSpaceIsNeverZeroNorTiny()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QVERIFY(writeLayerIni(layerPath("f.ini"), {{"SerialNumber", 1}, {"FillSpace", text}}));
    QCOMPARE(LayerFile::open("f")->fillSpace(0.04), expected);
}

// Rows are matched by SerialNumber, not by position in the sorted list: steel comes first by name
// but is found at 3. A row without a layer, or a number out of range, gives an empty name.
void TestLayerFile::rowNumberFindsTheLayerName()
{
    QVERIFY(writeLayerIni(layerPath("steel.ini"), {{"SerialNumber", 3}}));
    QVERIFY(writeLayerIni(layerPath("wood.ini"), {{"SerialNumber", 0}}));
    QCOMPARE(LayerFile::nameOfRow(3), QStringLiteral("steel"));
    QCOMPARE(LayerFile::nameOfRow(0), QStringLiteral("wood"));
    QCOMPARE(LayerFile::nameOfRow(1), QString());
    QCOMPARE(LayerFile::nameOfRow(256), QString());
}

// Writing merges into the existing file, so Custom survives although the call doesn't pass it. The
// padded name "  wood " must reach the same wood.ini.
void TestLayerFile::writeKeepsForeignKeysAndStaysInTheFolder()
{
    QVERIFY(writeLayerIni(layerPath("wood.ini"), {{"SerialNumber", 2}, {"Custom", "kept"}}));
    QVERIFY(LayerFile::write("  wood ", {{"SerialNumber", 2}, {"PowerSpeed", 25.75}}));
    const auto layer = LayerFile::open("wood");
    QVERIFY(layer);
    QCOMPARE(layer->real("PowerSpeed", 0), 25.75);
    QCOMPARE(layer->text("Custom"), QStringLiteral("kept"));
    QVERIFY(LayerFile::rename("wood", "oak"));
    QVERIFY(!QFile::exists(layerPath("wood.ini")));
    QVERIFY(LayerFile::open("oak"));
    QVERIFY(LayerFile::remove("oak"));
    QVERIFY(!QFile::exists(layerPath("oak.ini")));
}

// Each refused call has its own reason: a path leading out of the folder, a link in the folder, a
// target name already taken, or an empty name.
void TestLayerFile::nothingIsWrittenDeletedOrRenamedOutsideTheFolder()
{
    const QString target = m_outside + "/victim.ini";
    QVERIFY(writeLayerIni(target, {{"SerialNumber", 1}, {"Keep", "yes"}}));
    QFile f(target);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    // The link lies inside the folder, but writing through it would change victim.ini outside. It
    // must therefore be refused by what it is, not by its name.
    QVERIFY(QFile::link(target, layerPath("link.ini")));
    QVERIFY(writeLayerIni(layerPath("wood.ini"), {{"SerialNumber", 0}}));
    QVERIFY(writeLayerIni(layerPath("oak.ini"), {{"SerialNumber", 1}}));

    QVERIFY(!LayerFile::write("../outside/victim", {{"SerialNumber", 9}}));
    QVERIFY(!LayerFile::write("link", {{"SerialNumber", 9}}));
    QVERIFY(!LayerFile::remove("link"));
    QVERIFY(!LayerFile::remove("../outside/victim"));
    QVERIFY(!LayerFile::rename("wood", "../outside/moved"));
    QVERIFY(!LayerFile::rename("link", "stolen"));
    // oak.ini exists, and a rename must not overwrite another layer.
    QVERIFY(!LayerFile::rename("wood", "oak"));
    QVERIFY(!LayerFile::write("", {{"SerialNumber", 9}}));

    QVERIFY(f.open(QIODevice::ReadOnly));
    // Compares bytes, so even a rewrite with the same values in another layout would be noticed.
    QCOMPARE(f.readAll(), before);
    QCOMPARE(QDir(m_outside).entryList(QDir::Files), QStringList{"victim.ini"});
    QVERIFY(QFile::exists(layerPath("wood.ini")));
    QVERIFY(QFile::exists(layerPath("oak.ini")));
    // The refused delete must leave the link itself in place, not just its target.
    QVERIFY(QFileInfo(layerPath("link.ini")).isSymLink());
}

VARNEX_TEST_MAIN(TestLayerFile)
#include "tst_layerfile.moc"
