/*
 * Drives layer export and import through the buttons of a MaterialParWidget, and in places by
 * calling LayerConfigExchange directly. Layer INI files are put on disk first, then a click or
 * call runs, and the messages, the JSON document and the data folder are checked afterwards. The
 * widget's dialogs are replaced by callbacks: fileChooser supplies a fixed path and messageSink
 * collects the texts in m_messages. The data folder is shared by the tests, so init() has to clear
 * layers and old backups before each one.
 */
#include "CommonPropertyBar/LayerConfigExchange.h"
#include "CommonPropertyBar/LayerFile.h"
#include "CommonPropertyBar/MaterialParWidget.h"
#include "FileSizeLimit.h"
#include "LayerIni.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonObject>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// Plain concatenation with no check or trimming of the name, so it also reaches AdvParam.ini.
QString layerPath(const QString &name)
{
    return LayerFile::folder() + QLatin1Char('/') + name + QStringLiteral(".ini");
}

// Parent of both the LayerConfig folder and the LayerConfig_Backup_* folders, so one listing of it
// covers layers and backups alike.
QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

// Every file under the data folder with its content, so a run that must change nothing is seen to.
QMap<QString, QByteArray> dataListing()
{
    // Keys are paths relative to the data folder with a leading slash, such as
    // "/LayerConfig/F.ini". QMap keeps them sorted, which gives comparisons a fixed order.
    QMap<QString, QByteArray> listing;
    QDirIterator it(dataFolder(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Whatever has "/log" in its path is ignored, so a layer name in these tests must not
        // begin with "log" if its file is to be seen.
        if (path.contains(QStringLiteral("/log")))
            continue;
        QFile file(path);
        // A directory can't be opened as a file, so it is listed with the marker "<dir>". A new
        // empty folder therefore shows up as a difference too.
        listing.insert(path.mid(dataFolder().size()), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<dir>"));
    }
    return listing;
}

// An exported document read by Python's json: its members, whether the text is json.dumps' own
// sorted, four-space layout, and whether every value is a string.
QJsonObject readExport(const QString &path)
{
    // The check goes through a second JSON implementation so that the exporter isn't judged by
    // Qt's own parser. The script compares the raw text with its own dump, including the final
    // line break. On a timeout or a non-zero exit code the result is an empty object, whose
    // "layout" reads as false and so fails the caller's check.
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import json,sys\n"
                            "t=open(sys.argv[1],encoding='utf-8').read()\n"
                            "d=json.loads(t)\n"
                            "canon=json.dumps(d,indent=4,sort_keys=True,ensure_ascii=False)+'\\n'\n"
                            "strings=all(isinstance(v,str) for e in d.values() for v in e.values())\n"
                            "print(json.dumps({'layout':t==canon,'strings':strings,'doc':d}))"),
             path});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// A short write counts as failure. Empty bytes succeed, since 0 bytes written equals a size of 0,
// and the "empty file" row relies on that.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Sorted by name, so a folder with a "_1" suffix follows the one without it. The list is empty
// when there is no backup.
QStringList backupFolders()
{
    return QDir(dataFolder()).entryList({QStringLiteral("LayerConfig_Backup_*")}, QDir::Dirs, QDir::Name);
}
} // namespace

// Each test builds its widget with make() after laying out its files, then compares m_messages as
// a whole, so an extra or missing message fails as well as a wrong one.
class TestLayerConfigExchange : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void exportPathGetsJsonEnding_data();
    void exportPathGetsJsonEnding();
    void exportCarriesEveryIniFileSortedAndIndented();
    void exportWithoutLayerFilesWritesNothing();
    void exportToUnwritableTargetTellsTheOperator();
    void importReplacesNamedLayersAfterBackup();
    void importIntoEmptyFolderMakesNoBackup();
    void exportedConfigurationImportsBackUnchanged();
    void refusedDocumentsChangeNothing_data();
    void refusedDocumentsChangeNothing();
    void hostileMembersWriteOnlyPlainIniFiles();
    void importsInOneSecondGetTwoBackupFolders();
    void failedBackupCopyChangesNothing();
    void failedLayerWriteIsReported();

private:
    MaterialParWidget *make(const QString &chosen);

    // Owns the widget that make() hands out as a raw pointer. That pointer is good until the next
    // make() or cleanup().
    std::unique_ptr<MaterialParWidget> m_w;
    // Filled by the widget's messageSink in the order of the messages. It grows over several
    // clicks within one test and is emptied only in init().
    QStringList m_messages;
    // One directory for the whole run, not emptied between tests, which is why the tests use
    // different file names in it.
    QTemporaryDir m_tmp;
};

// A skip raised here skips the whole test class, not just one function.
void TestLayerConfigExchange::initTestCase()
{
    if (!havePython())
        QSKIP("python3 writes and reads the files of these tests");
    QVERIFY(m_tmp.isValid());
}

// Backups must go as well as layers, because tests count the backup folders and take the first
// one. The layer folder is recreated last, so each test starts with one that exists and is empty.
void TestLayerConfigExchange::init()
{
    QDir(LayerFile::folder()).removeRecursively();
    for (const QString &backup : backupFolders())
        QDir(dataFolder() + QLatin1Char('/') + backup).removeRecursively();
    QVERIFY(LayerFile::ensureFolder());
    m_messages.clear();
}

// The widget goes before the next init() clears the folder, so no live widget sees its files
// vanish between tests.
void TestLayerConfigExchange::cleanup()
{
    m_w.reset();
}

// The chooser ignores whether a save or an open dialog was asked for and returns the same path. An
// empty path stands for a cancelled dialog. The sink captures this, so the widget must not outlive
// the test object.
MaterialParWidget *TestLayerConfigExchange::make(const QString &chosen)
{
    m_w = std::make_unique<MaterialParWidget>();
    m_w->messageSink = [this](const QString &text) { m_messages << text; };
    m_w->fileChooser = [chosen](bool, const QString &) { return chosen; };
    return m_w.get();
}

// An ending is recognised whatever its case, and any other ending is kept and extended rather than
// replaced: layers.ini becomes layers.ini.json.
void TestLayerConfigExchange::exportPathGetsJsonEnding_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("used");
    QTest::newRow("plain") << "/tmp/layers" << "/tmp/layers.json";
    QTest::newRow("upper case ending kept") << "/tmp/layers.JSON" << "/tmp/layers.JSON";
    QTest::newRow("other ending") << "/tmp/layers.ini" << "/tmp/layers.ini.json";
}

void TestLayerConfigExchange::exportPathGetsJsonEnding()
{
    QFETCH(QString, chosen);
    QFETCH(QString, used);
    QCOMPARE(LayerConfigExchange::exportPath(chosen), used);
}

// Three INI files are exported, AdvParam among them although it has no SerialNumber, while
// notes.txt is left out because of its ending.
void TestLayerConfigExchange::exportCarriesEveryIniFileSortedAndIndented()
{
    // B is written before A, so the sorted output can't simply come from the order of creation.
    QVERIFY(writeLayerIni(layerPath("B"), {{"SerialNumber", 2}, {"PowerSpeed", 25.75}, {"EnableFill", true}}));
    QVERIFY(writeLayerIni(layerPath("A"), {{"SerialNumber", 1}, {"Color", "#ff00ff00"}}));
    QVERIFY(writeLayerIni(layerPath("AdvParam"), {{"Speed", 3}}));
    QVERIFY(writeLayerIni(LayerFile::folder() + "/notes.txt", {{"SerialNumber", 4}}));
    const QString chosen = m_tmp.filePath("all layers");
    // This button runs the export and ExportLayerParametersBtn runs the import, the reverse of
    // what the member names suggest. The chosen path has no ending, so the message must name the
    // path with .json added.
    make(chosen)->ImportLayerParametersBtn->click();
    const QString path = chosen + ".json";
    QCOMPARE(m_messages, QStringList{QStringLiteral("成功导出 3 个图层配置到：\n%1").arg(path)});
    const QJsonObject read = readExport(path);
    QVERIFY(read.value("layout").toBool());
    QVERIFY(read.value("strings").toBool()); // a freshly read INI file holds texts only
    const QJsonObject doc = read.value("doc").toObject();
    // QJsonObject hands out its keys sorted in any case, so this line only proves which files are
    // present. Their order in the text is covered by the layout flag above.
    QCOMPARE(doc.keys(), (QStringList{"A.ini", "AdvParam.ini", "B.ini"}));
    // Keys carry their INI section as a prefix, and numbers and booleans arrive as text: 25.75
    // becomes "25.75" and true becomes "true".
    QCOMPARE(doc.value("B.ini").toObject(),
             (QJsonObject{{"Parameter/SerialNumber", "2"}, {"Parameter/PowerSpeed", "25.75"},
                          {"Parameter/EnableFill", "true"}}));
    QCOMPARE(doc.value("A.ini").toObject().value("Parameter/Color").toString(), QStringLiteral("#ff00ff00"));
    QCOMPARE(doc.value("AdvParam.ini").toObject().value("Parameter/Speed").toString(), QStringLiteral("3"));
}

// Covers three cases: a cancelled dialog, a folder without INI files and a folder that doesn't
// exist. The last two give the same message.
void TestLayerConfigExchange::exportWithoutLayerFilesWritesNothing()
{
    QVERIFY(writeLayerIni(LayerFile::folder() + "/notes.txt", {{"SerialNumber", 4}}));
    const QString chosen = m_tmp.filePath("none.json");
    MaterialParWidget *w = make(QString());
    w->ImportLayerParametersBtn->click(); // cancelled: silent
    QVERIFY(m_messages.isEmpty());
    // Returns the path only for a save dialog whose proposed name lies in the home folder, starts
    // with LayerConfig_Backup_ and ends in .json. Any other call looks like a cancel, which is
    // silent, so a wrong proposal shows up below as a missing message.
    w->fileChooser = [chosen](bool save, const QString &proposed) {
        return save && proposed.startsWith(QDir::homePath() + "/LayerConfig_Backup_") && proposed.endsWith(".json")
                   ? chosen
                   : QString();
    };
    w->ImportLayerParametersBtn->click();
    QCOMPARE(m_messages, QStringList{"当前没有可导出的图层配置！"});
    QVERIFY(!QFile::exists(chosen));
    QDir(LayerFile::folder()).removeRecursively();
    w->ImportLayerParametersBtn->click();
    QCOMPARE(m_messages.size(), 2);
    QCOMPARE(m_messages.last(), QStringLiteral("当前没有可导出的图层配置！"));
}

void TestLayerConfigExchange::exportToUnwritableTargetTellsTheOperator()
{
    // At least one layer is needed, otherwise the export would stop at the message for an empty
    // configuration and never touch the target.
    QVERIFY(writeLayerIni(layerPath("A"), {{"SerialNumber", 1}}));
    // A directory already occupies the target path, so no file can be created there.
    QVERIFY(QDir().mkpath(m_tmp.filePath("folder.json")));
    make(m_tmp.filePath("folder.json"))->ImportLayerParametersBtn->click();
    QCOMPARE(m_messages, QStringList{"导出失败：无法创建文件，请检查路径权限！"});
    // A target the disk refuses to fill: the old file stays whole.
    const QString chosen = m_tmp.filePath("full.json");
    QVERIFY(writeFile(chosen, "old"));
    m_w->fileChooser = [chosen](bool, const QString &) { return chosen; };
    {
        // The inner block ends the limit's lifetime right after the click, before the results are
        // examined. Sixteen bytes are too few for the exported document.
        FileSizeLimit limit(16);
        QVERIFY(limit.active());
        m_w->ImportLayerParametersBtn->click();
    }
    QCOMPARE(m_messages.size(), 2);
    QCOMPARE(m_messages.last(), QStringLiteral("导出失败：无法创建文件，请检查路径权限！"));
    QFile old(chosen);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));
}

// The document replaces A, adds New and doesn't mention Keep, which gives one case each for
// overwriting, creating and leaving alone.
void TestLayerConfigExchange::importReplacesNamedLayersAfterBackup()
{
    // Legacy is missing from the document, so it tells a replaced file from a merged one: it must
    // be gone from A.ini but still be in the backup.
    QVERIFY(writeLayerIni(layerPath("A"), {{"SerialNumber", 0}, {"PowerSpeed", 10}, {"Legacy", "x"}}));
    QVERIFY(writeLayerIni(layerPath("Keep"), {{"SerialNumber", 9}, {"PowerSpeed", 99}}));
    const QString doc = m_tmp.filePath("in.json");
    // Mixed value types on purpose. They end up as INI text: 42.5 as "42.5", false as "false" and
    // the list ["a", 2] as "a, 2".
    QVERIFY(writeFile(doc, R"({
        "A.ini": {"Parameter/SerialNumber": 0, "Parameter/PowerSpeed": 42.5, "Parameter/EnableFill": false,
                  "Parameter/Color": "#ff0000ff", "Parameter/List": ["a", 2]},
        "New.ini": {"Parameter/SerialNumber": "3", "Parameter/Type": "1"}
    })"));
    MaterialParWidget *w = make(doc);
    QSignalSpy refreshed(w, &MaterialParWidget::needRefreshLayerList);
    // Moves the selection away from row 0, so that finding row 0 selected later is the work of the
    // import.
    w->table()->setCurrentCell(5, 0);
    w->ExportLayerParametersBtn->click();
    QCOMPARE(m_messages, QStringList{"成功导入 2 个图层配置，界面已刷新！\n其中覆盖本地同名图层 1 个，旧配置已自动备份到 "
                                     "LayerConfig_Backup_xxx 目录。"});
    // One signal for the whole import, not one per layer.
    QCOMPARE(refreshed.size(), 1);
    // The replaced file holds exactly the document's keys.
    const QJsonObject a = readLayerIni(layerPath("A"));
    QCOMPARE(a.keys(), (QStringList{"Color", "EnableFill", "List", "PowerSpeed", "SerialNumber"}));
    QCOMPARE(a.value("PowerSpeed").toString(), QStringLiteral("42.5"));
    QCOMPARE(a.value("EnableFill").toString(), QStringLiteral("false"));
    QCOMPARE(a.value("List").toString(), QStringLiteral("a, 2"));
    QCOMPARE(readLayerIni(layerPath("New")).value("Type").toString(), QStringLiteral("1"));
    QCOMPARE(readLayerIni(layerPath("Keep")).value("PowerSpeed").toString(), QStringLiteral("99"));
    // The backup holds the files as they were.
    const QStringList backups = backupFolders();
    // The backup takes in the whole layer folder, so Keep.ini is there although the import doesn't
    // touch it.
    QCOMPARE(backups.size(), 1);
    const QString backup = dataFolder() + "/" + backups.first();
    QCOMPARE(QDir(backup).entryList(QDir::Files, QDir::Name), (QStringList{"A.ini", "Keep.ini"}));
    QCOMPARE(readLayerIni(backup + "/A.ini").value("Legacy").toString(), QStringLiteral("x"));
    // The table shows the folder, row 0 selected and loaded.
    QTableWidget *t = w->table();
    QCOMPARE(t->currentRow(), 0);
    // The row is the layer's SerialNumber, not its place in the list: A has 0, and New has 3 and
    // so appears in row 3 with rows between them. The speed is shown with two decimals, 42.5 as
    // 42.50.
    QCOMPARE(t->item(0, 4)->text(), QStringLiteral("42.50"));
    QCOMPARE(t->item(3, 1)->text(), QStringLiteral("New"));
    QCOMPARE(t->item(3, 2)->text(), QStringLiteral("填充"));
    // The colour text has alpha first, so #ff0000ff is opaque blue.
    QCOMPARE(t->item(0, 0)->background().color(), QColor(0, 0, 255));
    QVERIFY(!w->EnableFillCheckBox->isChecked()); // the editors show the imported row 0
    QCOMPARE(w->MaterialNameLineEdit->text(), QStringLiteral("A"));
}

// The layer folder is missing altogether here. The import has to create it, and with nothing to
// save it makes no backup folder and leaves the second line out of the message.
void TestLayerConfigExchange::importIntoEmptyFolderMakesNoBackup()
{
    QDir(LayerFile::folder()).removeRecursively();
    const QString doc = m_tmp.filePath("one.json");
    QVERIFY(writeFile(doc, R"({"Oak.ini": {"Parameter/SerialNumber": 7}})"));
    make(doc)->ExportLayerParametersBtn->click();
    QCOMPARE(m_messages, QStringList{"成功导入 1 个图层配置，界面已刷新！"});
    QVERIFY(backupFolders().isEmpty());
    QCOMPARE(readLayerIni(layerPath("Oak")).value("SerialNumber").toString(), QStringLiteral("7"));
    QCOMPARE(m_w->table()->item(7, 1)->text(), QStringLiteral("Oak"));
}

// The values are ones that INI quoting can easily damage: a comma, quotes around an equals sign,
// and spaces at both ends. One layer name has Chinese characters and a space.
void TestLayerConfigExchange::exportedConfigurationImportsBackUnchanged()
{
    const QMap<QString, QVariantMap> layers{
        {"钢 深雕", {{"SerialNumber", 4}, {"PowerSpeed", "25.75"}, {"Color", "#ff00ff00"}, {"EnableFill", "true"}}},
        {"List", {{"SerialNumber", 7}, {"Pair", "a, b"}, {"Quoted", "\"x=y\""}, {"Spaces", "  padded  "}}},
        {"AdvParam", {{"Speed", 3}}}};
    for (auto it = layers.cbegin(); it != layers.cend(); ++it)
        QVERIFY(writeLayerIni(layerPath(it.key()), it.value()));
    // The reference is read back from disk instead of taken from the map, because reading yields
    // text: the 4 written for SerialNumber comes back as "4".
    QMap<QString, QJsonObject> before;
    for (const QString &name : layers.keys())
        before.insert(name, readLayerIni(layerPath(name)));
    const QString doc = m_tmp.filePath("round.json");
    QCOMPARE(LayerConfigExchange::exportTo(doc).count, 3);
    // With the folder gone, whatever is read afterwards must come from the document.
    QDir(LayerFile::folder()).removeRecursively();
    const auto result = LayerConfigExchange::importFrom(doc);
    QCOMPARE(result.status, LayerConfigExchange::ImportResult::Done);
    QCOMPARE(result.imported, 3);
    for (const QString &name : layers.keys())
        QCOMPARE(readLayerIni(layerPath(name)), before.value(name));
}

// Broken JSON, a root that isn't an object and a file of no bytes share one message. Only a valid
// object without members is reported as empty.
void TestLayerConfigExchange::refusedDocumentsChangeNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    const QString format = QStringLiteral("导入失败：文件格式错误或已损坏！");
    QTest::newRow("not json") << QByteArray("{\"A.ini\": {") << format;
    QTest::newRow("array root") << QByteArray("[{\"A.ini\": {\"Parameter/SerialNumber\": 1}}]") << format;
    QTest::newRow("string root") << QByteArray("\"A.ini\"") << format;
    QTest::newRow("empty object") << QByteArray(" { } ") << QStringLiteral("导入失败：配置文件为空！");
    QTest::newRow("empty file") << QByteArray() << format;
    // Valid JSON past 16 MiB: refused before it is parsed.
    QByteArray big = "{\"A.ini\": {\"Parameter/SerialNumber\": 1, \"Parameter/Pad\": \"";
    // 20 * 1024 * 1024 is 20,971,520 bytes of padding, above the 16,777,216 of 16 MiB. The closing
    // quote and braces keep the text valid, so the size is the only ground for refusal.
    big += QByteArray(20 * 1024 * 1024, 'x') + "\"}}";
    QTest::newRow("20 MiB") << big << format;
}

void TestLayerConfigExchange::refusedDocumentsChangeNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QVERIFY(writeLayerIni(layerPath("A"), {{"SerialNumber", 1}, {"PowerSpeed", 5}}));
    const QString doc = m_tmp.filePath("refused.json");
    QVERIFY(writeFile(doc, bytes));
    // Taken after the layer is written and before the click, so a stray backup folder would also
    // count as a change.
    const auto before = dataListing();
    make(doc)->ExportLayerParametersBtn->click();
    QCOMPARE(m_messages, QStringList{message});
    QCOMPARE(dataListing(), before);

    // No test may create missing.json in the shared directory, since this step needs a path that
    // can't be opened.
    m_w->fileChooser = [this](bool, const QString &) { return m_tmp.filePath("missing.json"); };
    m_w->ExportLayerParametersBtn->click();
    QCOMPARE(m_messages.last(), QStringLiteral("导入失败：无法打开文件！"));
    QCOMPARE(dataListing(), before);
}

// One document mixes names that are refused, members without usable content and a single member
// that can be imported. The bad ones are skipped without failing the import.
void TestLayerConfigExchange::hostileMembersWriteOnlyPlainIniFiles()
{
    QVERIFY(writeLayerIni(layerPath("A"), {{"SerialNumber", 1}}));
    const QString doc = m_tmp.filePath("hostile.json");
    // C.ini is empty, D.ini is no object, and E.ini holds only nested objects, null and a list
    // with an object in it, so none of them yields a file. F.INI keeps its SerialNumber and loses
    // the other two keys.
    QVERIFY(writeFile(doc, R"({
        "../x.ini": {"Parameter/SerialNumber": 1},
        "sub/x.ini": {"Parameter/SerialNumber": 1},
        "..\\y.ini": {"Parameter/SerialNumber": 1},
        "..ini": {"Parameter/SerialNumber": 1},
        ".hidden.ini": {"Parameter/SerialNumber": 1},
        "a.txt": {"Parameter/SerialNumber": 1},
        "C.ini": {},
        "D.ini": "not an object",
        "E.ini": {"Parameter/SerialNumber": {"nested": 1}, "Parameter/Color": null, "Parameter/L": [{"a": 1}]},
        "F.INI": {"Parameter/SerialNumber": 6, "Parameter/Deep": {"x": 1}, "Parameter/Nothing": null}
    })"));
    auto before = dataListing();
    make(doc)->ExportLayerParametersBtn->click();
    // The message doesn't mention a replaced layer, because no imported name matches A. The backup
    // is made all the same, since the folder wasn't empty.
    QCOMPARE(m_messages, QStringList{"成功导入 1 个图层配置，界面已刷新！"});
    const auto after = dataListing();
    // Only the plain member (under the name a layer maps to) and the backup are new.
    QStringList added;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (!before.contains(it.key()))
            added << it.key();
    const QString backup = "/" + backupFolders().value(0);
    // The order follows from the sorted map: "/" sorts before "_", so LayerConfig/ comes ahead of
    // LayerConfig_Backup_. The backup directory is an entry of its own, followed by its file.
    // F.INI is stored as F.ini.
    QCOMPARE(added, (QStringList{"/LayerConfig/F.ini", backup, backup + "/A.ini"}));
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QCOMPARE(after.value(it.key()), it.value());
    QCOMPARE(readLayerIni(layerPath("F")), (QJsonObject{{"SerialNumber", "6"}}));
    // This is where "../x.ini" would land if it were joined to the layer folder.
    QVERIFY(!QFile::exists(QDir(dataFolder()).filePath("x.ini")));
}

void TestLayerConfigExchange::importsInOneSecondGetTwoBackupFolders()
{
    QVERIFY(writeLayerIni(layerPath("A"), {{"SerialNumber", 1}}));
    const QString doc = m_tmp.filePath("a.json");
    QVERIFY(writeFile(doc, R"({"A.ini": {"Parameter/SerialNumber": 2}})"));
    // A fixed time makes both imports ask for the same folder name: 4 March 2026, 05:06:07 gives
    // 20260304_050607. The second one must then switch to the suffix _1 rather than write into the
    // first backup.
    const QDateTime now(QDate(2026, 3, 4), QTime(5, 6, 7));
    const auto first = LayerConfigExchange::importFrom(doc, now);
    const auto second = LayerConfigExchange::importFrom(doc, now);
    QCOMPARE(first.status, LayerConfigExchange::ImportResult::Done);
    QCOMPARE(second.status, LayerConfigExchange::ImportResult::Done);
    QCOMPARE(backupFolders(),
             (QStringList{"LayerConfig_Backup_20260304_050607", "LayerConfig_Backup_20260304_050607_1"}));
    QCOMPARE(first.backupFolder, dataFolder() + "/LayerConfig_Backup_20260304_050607");
    // The second backup holds what the first import wrote, 2, and the first holds the original 1.
    QCOMPARE(readLayerIni(second.backupFolder + "/A.ini").value("SerialNumber").toString(), QStringLiteral("2"));
    QCOMPARE(readLayerIni(first.backupFolder + "/A.ini").value("SerialNumber").toString(), QStringLiteral("1"));
}

// Failed copies into the backup folder went unnoticed and the import replaced files anyway.
void TestLayerConfigExchange::failedBackupCopyChangesNothing()
{
    // The 200 letters alone push A.ini past the 64 bytes allowed below, so its copy into the
    // backup can't be completed. The layers in the document are short.
    QVERIFY(writeLayerIni(layerPath("A"), {{"SerialNumber", 1}, {"Pad", QString(200, 'p')}}));
    const QString doc = m_tmp.filePath("b.json");
    QVERIFY(writeFile(doc, R"({"A.ini": {"Parameter/SerialNumber": 2}, "B.ini": {"Parameter/SerialNumber": 3}})"));
    MaterialParWidget *w = make(doc);
    QSignalSpy refreshed(w, &MaterialParWidget::needRefreshLayerList);
    const auto before = dataListing();
    {
        FileSizeLimit limit(64);
        QVERIFY(limit.active());
        w->ExportLayerParametersBtn->click();
    }
    QCOMPARE(m_messages.size(), 1);
    // Only the start, the file name and the end are checked, which leaves the wording in between
    // free. On failure the full message is printed.
    QVERIFY2(m_messages.first().startsWith("导入失败：无法备份") && m_messages.first().contains("A.ini")
                 && m_messages.first().endsWith("未做任何更改！"),
             qPrintable(m_messages.first()));
    // Equal listings also mean that no partly filled backup folder stays behind.
    QCOMPARE(dataListing(), before);
    QCOMPARE(refreshed.size(), 0);
}

// The layer folder is empty after init(), so there is nothing to back up and the import gets as
// far as writing Big.ini, whose 200 letters exceed the limit.
void TestLayerConfigExchange::failedLayerWriteIsReported()
{
    const QString doc = m_tmp.filePath("w.json");
    QVERIFY(writeFile(doc, R"({"Big.ini": {"Parameter/SerialNumber": 2, "Parameter/Pad": ")" + QByteArray(200, 'p')
                               + R"("}})"));
    MaterialParWidget *w = make(doc);
    QSignalSpy refreshed(w, &MaterialParWidget::needRefreshLayerList);
    {
        FileSizeLimit limit(64);
        QVERIFY(limit.active());
        w->ExportLayerParametersBtn->click();
    }
    QCOMPARE(m_messages, QStringList{QStringLiteral("图层文件写入失败：%1").arg(layerPath("Big"))});
    QCOMPARE(refreshed.size(), 0);
    // Hidden files are listed too, so a leftover temporary file with a leading dot would be
    // noticed as well as a truncated Big.ini.
    QVERIFY(QDir(LayerFile::folder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// The class has Q_OBJECT inside a .cpp file, so the moc output has to be included by hand after
// it.
VARNEX_TEST_MAIN(TestLayerConfigExchange)
#include "tst_layerconfigexchange.moc"
