/*
 * Drives the colour table editor, MarkColoursAdvanceWidget, through its own buttons and checks
 * what ends up in the table file. A test writes a table with writeTable, opens the editor on it,
 * clicks or calls the editor, and then compares the editor's memory, its list and the file. The
 * file is read back through a Python process, so an error shared by the program's own writer and
 * reader would still show. Message boxes block the click that opens them, so a BoxAnswerer has to
 * exist before such a click. The tests share one table path, which init clears before each run.
 */
#include "GeneralSettingWidget.h"
#include "TestEnvironment.h"
#include "TopCommonWindows/ColourTable.h"
#include "TopCommonWindows/MarkColoursAdvanceWidget.h"
#include "TopCommonWindows/ModifyColorsParameters.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTimer>
#include <QtTest>

namespace {

// Every group of an INI file as Python's configparser reads it: {group: {key: text}}.
QJsonObject readWithPython(const QString &path)
{
    // Interpolation is off so that a percent sign in a value stays plain text, and optionxform=str
    // keeps the case of keys such as COLOR_NAME, which configparser would otherwise turn to lower
    // case. A reader that does not finish within 30 seconds or exits with an error gives an empty
    // object.
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import configparser,json,sys\n"
                            "c=configparser.ConfigParser(interpolation=None)\n"
                            "c.optionxform=str\n"
                            "c.read(sys.argv[1],encoding='utf-8')\n"
                            "print(json.dumps({s:dict(c[s]) for s in c.sections()}))"),
             path});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// Entry keys of the file, from the independent reader.
QList<int> keysInFile(const QString &path)
{
    QList<int> keys;
    const QJsonObject groups = readWithPython(path);
    for (auto it = groups.begin(); it != groups.end(); ++it) {
        // An entry has a MarkParam and a FillParam group; counting only the first lists each key
        // once. Item_5_MarkParam splits at the underscores into Item, 5 and MarkParam, and section
        // 1 is the key 5.
        if (it.key().endsWith(QLatin1String("_MarkParam")))
            keys << it.key().section(QLatin1Char('_'), 1, 1).toInt();
    }
    // The JSON object orders its groups as text, where Item_10 comes before Item_2. The numeric
    // sort makes the result comparable with ascending key lists.
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Answers every message box: questions with yes or no, notices with OK; keeps their texts.
class BoxAnswerer : public QObject
{
public:
    explicit BoxAnswerer(bool yes = true)
        : m_yes(yes)
    {
        // A modal box runs its own event loop inside the call that opened it, so a timer still
        // fires there and can close the box while the test waits for its click to return.
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(w);
                if (!box || !box->isVisible())
                    continue;
                // The text is kept before done() hides the box. A hidden box is passed over on
                // later ticks, so each shown box adds one text and texts.size() counts boxes.
                texts << box->text();
                // A Yes button marks the box as a question; a box without one is a notice and gets
                // OK whatever m_yes says.
                if (box->button(QMessageBox::Yes))
                    box->done(m_yes ? QMessageBox::Yes : QMessageBox::No);
                else
                    box->done(QMessageBox::Ok);
            }
        });
        m_timer.start();
    }
    QStringList texts;

private:
    bool m_yes;
    // Being a member, the timer stops when the answerer leaves its scope, so boxes opened after
    // that are no longer answered by it.
    QTimer m_timer;
};

// Leaves a table with exactly the given keys, since the old file is removed first; an empty list
// leaves no file at all. Name and colour follow from the key, so tests can recognise an entry: key
// 2 becomes "c2" with rgb(20, 0, 0).
void writeTable(const QString &path, const QList<int> &keys)
{
    QFile::remove(path);
    for (int key : keys) {
        colourParam entry;
        entry.colorName = QStringLiteral("c%1").arg(key);
        entry.color = QColor(key * 10, 0, 0);
        QVERIFY(ColourTable::saveEntry(path, key, entry));
    }
}

} // namespace

class TestMarkColoursAdvanceWidget : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void newEntryTakesTheKeyAfterTheHighestEverUsed_data();
    void newEntryTakesTheKeyAfterTheHighestEverUsed();
    void buttonsAndSwatchFollowTheSelection();
    void deletingKeepsTheOtherKeys_data();
    void deletingKeepsTheOtherKeys();
    void renameAndParameterEditsReachTheFile();
    void importReplacesTheTableOrLeavesItAlone_data();
    void importReplacesTheTableOrLeavesItAlone();
    void exportCopiesTheTable();
    void failedWriteIsReported();
    void everyCloseAnnouncesTheChange();

private:
    QString m_path;
};

void TestMarkColoursAdvanceWidget::init()
{
    // Both removals are needed: failedWriteIsReported leaves a folder at the table's path, which
    // QFile::remove does not delete, while the other tests leave a plain file there.
    m_path = ColourTable::userTablePath();
    QFile::remove(m_path);
    QDir(m_path).removeRecursively();
}

void TestMarkColoursAdvanceWidget::newEntryTakesTheKeyAfterTheHighestEverUsed_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("added");
    QTest::newRow("no file") << QList<int>{} << 0;
    // The new key is 6, one past the highest, and not 2, the first free one.
    QTest::newRow("gap") << QList<int>{0, 1, 5} << 6;
}

void TestMarkColoursAdvanceWidget::newEntryTakesTheKeyAfterTheHighestEverUsed()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, added);
    writeTable(m_path, keys);
    MarkColoursAdvanceWidget editor;
    editor.showParamsList();
    editor.findChild<QPushButton *>("addBtn")->click();
    QCOMPARE(editor.colourTable().lastKey(), added);
    // Keys count from 0 but the names shown count from 1, so the entry with key 6 is called 新颜色7.
    const QString name = QStringLiteral("新颜色%1").arg(added + 1);
    auto *list = editor.findChild<QListView *>("listView");
    // The new entry is appended and becomes current. With keys 0, 1 and 5 the old rows are 0 to 2,
    // so the new one is row 3, which is not its key.
    QCOMPARE(list->currentIndex().row(), int(keys.size()));
    QCOMPARE(list->currentIndex().data().toString(), name);
    const QJsonObject file = readWithPython(m_path);
    const QJsonObject mark = file.value(QStringLiteral("Item_%1_MarkParam").arg(added)).toObject();
    const QJsonObject fill = file.value(QStringLiteral("Item_%1_FillParam").arg(added)).toObject();
    QCOMPARE(mark.value("COLOR_NAME").toString(), name);
    // Numbers are compared as doubles and the colour without its spaces, so the test fixes the
    // stored values and not their exact spelling.
    QCOMPARE(mark.value("DDELAY").toString().toDouble(), 400.0);
    QCOMPARE(mark.value("DPI").toString().toDouble(), 600.0);
    QCOMPARE(mark.value("rgb").toString().remove(QLatin1Char(' ')), QStringLiteral("0,0,0"));
    QCOMPARE(fill.value("enableFill").toString(), QStringLiteral("true"));
    QCOMPARE(fill.value("angle").toString().toDouble(), 90.0);

    // Deleting the new entry does not give its key to the next one.
    list->setCurrentIndex(list->model()->index(list->model()->rowCount() - 1, 0));
    {
        // The answerer lives only for the deletion's question; the following add must get by
        // without a box.
        BoxAnswerer yes;
        editor.findChild<QPushButton *>("deleteBtn")->click();
    }
    editor.findChild<QPushButton *>("addBtn")->click();
    // In the "gap" row key 6 was just deleted and 5 is the highest left, yet the next entry gets
    // 7. Reusing 6 would let an old reference to the deleted entry point at a new colour.
    QCOMPARE(editor.colourTable().lastKey(), added + 1);
}

void TestMarkColoursAdvanceWidget::buttonsAndSwatchFollowTheSelection()
{
    writeTable(m_path, {0, 1, 2});
    MarkColoursAdvanceWidget editor;
    editor.showParamsList();
    auto *list = editor.findChild<QListView *>("listView");
    auto *swatch = editor.findChild<QPushButton *>("colorBtn");
    // The swatch is a disabled button that carries its colour in its style sheet, so the tests
    // read the colour from that text.
    QVERIFY(!swatch->isEnabled());
    QCOMPARE(list->currentIndex().row(), 0);
    QCOMPARE(swatch->styleSheet(), QStringLiteral("background-color: rgb(0, 0, 0);"));
    const auto enabled = [&editor](const char *name) { return editor.findChild<QPushButton *>(name)->isEnabled(); };
    QVERIFY(enabled("ModifyMarkBtn") && enabled("addBtn"));

    // Adds row 2 to the selected row 0 without moving the current index. What works on a single
    // entry, and adding, is then disabled, while deletion still accepts several rows. Two entries
    // have no common colour, so the swatch is cleared.
    list->selectionModel()->select(list->model()->index(2, 0), QItemSelectionModel::Select);
    QVERIFY(!enabled("addBtn") && !enabled("ModifyColorBtn") && !enabled("ModifyColorNameBtn")
            && !enabled("ModifyMarkBtn") && !enabled("ModifyFillParam"));
    QVERIFY(enabled("deleteBtn") && enabled("ImportBtn") && enabled("ExportBtn") && enabled("okBtn"));
    QVERIFY(swatch->styleSheet().isEmpty());

    // Row 0 is still the current index here but no longer selected. The swatch shows entry 2, red
    // 2 * 10 = 20, which proves that it follows the selection and not the current index.
    list->selectionModel()->select(list->model()->index(0, 0), QItemSelectionModel::Deselect);
    QCOMPARE(swatch->styleSheet(), QStringLiteral("background-color: rgb(20, 0, 0);"));
    list->clearSelection();
    QVERIFY(!enabled("deleteBtn") && enabled("addBtn"));
}

void TestMarkColoursAdvanceWidget::deletingKeepsTheOtherKeys_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<QList<int>>("left");
    // Rows and keys coincide in this table because it has no gaps. The keys left are 0, 3 and 4;
    // renumbering would have made them 0, 1 and 2.
    QTest::newRow("rows 1 and 2") << QList<int>{1, 2} << true << QList<int>{0, 3, 4};
    QTest::newRow("declined") << QList<int>{1, 2} << false << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("all") << QList<int>{0, 1, 2, 3, 4} << true << QList<int>{};
}

void TestMarkColoursAdvanceWidget::deletingKeepsTheOtherKeys()
{
    QFETCH(QList<int>, rows);
    QFETCH(bool, confirmed);
    QFETCH(QList<int>, left);
    writeTable(m_path, {0, 1, 2, 3, 4});
    MarkColoursAdvanceWidget editor;
    editor.showParamsList();
    auto *list = editor.findChild<QListView *>("listView");
    // The editor opens with row 0 selected, and the Select flag below only adds rows. Without
    // clearing, entry 0 would be deleted along with the wanted ones.
    list->clearSelection();
    for (int row : rows)
        list->selectionModel()->select(list->model()->index(row, 0), QItemSelectionModel::Select);
    BoxAnswerer answer(confirmed);
    editor.findChild<QPushButton *>("deleteBtn")->click();
    // One question covers all the rows, and no further notice follows, whether it is confirmed or
    // declined.
    QCOMPARE(answer.texts.size(), 1);
    // Memory, file and list are checked separately, since a deletion could reach one and miss
    // another. The names show that each entry kept its own key.
    QCOMPARE(editor.colourTable().keys(), left);
    QCOMPARE(keysInFile(m_path), left);
    QStringList names;
    for (int key : left)
        names << QStringLiteral("c%1").arg(key);
    QCOMPARE(static_cast<QStringListModel *>(list->model())->stringList(), names);
    if (left.isEmpty())
        QVERIFY(editor.findChild<QPushButton *>("colorBtn")->styleSheet().isEmpty());
}

void TestMarkColoursAdvanceWidget::renameAndParameterEditsReachTheFile()
{
    // Key 3 sits in row 1, so an edit that took the row for the key would write to the wrong
    // entry.
    writeTable(m_path, {0, 3});
    MarkColoursAdvanceWidget editor;
    editor.showParamsList();
    auto *list = editor.findChild<QListView *>("listView");
    list->setCurrentIndex(list->model()->index(1, 0));

    editor.findChild<QPushButton *>("ModifyColorNameBtn")->click();
    auto *naming = editor.findChild<GeneralSettingWidget *>();
    QVERIFY(naming && naming->isVisible());
    QCOMPARE(naming->lineEdit()->text(), QStringLiteral("c3"));
    // The test emits the naming window's signal itself, in place of a user typing a name and
    // confirming it.
    emit naming->sendContent(QString()); // an empty name changes nothing
    QCOMPARE(editor.colourTable().value(3).colorName, QStringLiteral("c3"));
    emit naming->sendContent(QStringLiteral("深蓝"));
    QCOMPARE(list->currentIndex().data().toString(), QStringLiteral("深蓝"));

    editor.findChild<QPushButton *>("ModifyMarkBtn")->click();
    auto *params = editor.findChild<ModifyColorsParameters *>();
    QVERIFY(params);
    // Six decimals check that the speed passes through the input field and the file without being
    // rounded.
    params->findChild<QLineEdit *>("lineEdit_speed")->setText(QStringLiteral("2345.678912"));
    params->findChild<QPushButton *>("OKBtn")->click();
    // Waits until the first parameter window is really gone. Otherwise the next findChild could
    // return that old window instead of the one opened for the fill parameters.
    QTRY_VERIFY(!editor.findChild<ModifyColorsParameters *>());

    editor.findChild<QPushButton *>("ModifyFillParam")->click();
    params = editor.findChild<ModifyColorsParameters *>();
    params->findChild<QLineEdit *>("AngleLineEdit")->setText(QStringLiteral("15"));
    params->findChild<QPushButton *>("OKBtn")->click();

    // The file is read right after the last OK click, so each edit has to be on disk by the time
    // its click returns. Entry 0 is checked to show that it was left alone.
    const QJsonObject file = readWithPython(m_path);
    QCOMPARE(file.value("Item_3_MarkParam").toObject().value("COLOR_NAME").toString(), QStringLiteral("深蓝"));
    QCOMPARE(file.value("Item_3_MarkParam").toObject().value("SPEED").toString().toDouble(), 2345.678912);
    QCOMPARE(file.value("Item_3_FillParam").toObject().value("angle").toString().toDouble(), 15.0);
    QCOMPARE(file.value("Item_0_MarkParam").toObject().value("COLOR_NAME").toString(), QStringLiteral("c0"));
}

void TestMarkColoursAdvanceWidget::importReplacesTheTableOrLeavesItAlone_data()
{
    QTest::addColumn<QByteArray>("content"); // "big": over the import limit; "none": no file
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("message");
    // The entries are deliberately sparse: most parameters are absent, and the second one lacks
    // even a colour, yet both must be imported.
    const QByteArray twoEntries = "[Item_1_MarkParam]\nCOLOR_NAME=one\nrgb=1, 2, 3\n"
                                  "[Item_5_MarkParam]\nCOLOR_NAME=five\n";
    // The old keys 0 and 2 disappear: an import replaces the table and does not merge into it.
    QTest::newRow("keys 1 and 5") << twoEntries << true << QList<int>{1, 5} << "配置文件导入成功！界面已刷新。";
    // A readable INI file without any entry group is accepted and leaves an empty table.
    QTest::newRow("no matching group") << QByteArray("[Other]\na=1\n") << true << QList<int>{}
                                       << "配置文件导入成功！界面已刷新。";
    QTest::newRow("declined") << twoEntries << false << QList<int>{0, 2} << "";
    QTest::newRow("missing file") << QByteArray("none") << true << QList<int>{0, 2} << "选中的文件无效。";
    QTest::newRow("over 16 MiB") << QByteArray("big") << true << QList<int>{0, 2}
                                 << "导入文件过大（超过16 MiB），已拒绝导入。";
}

void TestMarkColoursAdvanceWidget::importReplacesTheTableOrLeavesItAlone()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, confirmed);
    QFETCH(QList<int>, keys);
    QFETCH(QString, message);
    writeTable(m_path, {0, 2});
    QFile before(m_path);
    QVERIFY(before.open(QIODevice::ReadOnly));
    // The old bytes are kept so that a declined or refused import can be shown to leave the file
    // identical, not merely with the same keys.
    const QByteArray old = before.readAll();
    before.close();

    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("import.ini"));
    if (content != "none") {
        QFile f(source);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // One byte over the limit is the smallest size to be refused. Resizing gives the file that
        // length without building 16 MiB of content in memory.
        if (content == "big")
            QVERIFY(f.resize(ColourTable::kMaxImportBytes + 1));
        else
            f.write(content);
    }
    MarkColoursAdvanceWidget editor;
    editor.showParamsList();
    BoxAnswerer answer(confirmed);
    QCOMPARE(editor.importFrom(source), message.startsWith(QStringLiteral("配置文件导入成功")));
    // Text 0 is the confirmation question and text 1 the outcome. After a declined import there is
    // no second box, and value(1) then gives an empty string, which matches that row's empty
    // message.
    QCOMPARE(answer.texts.value(1), message);
    QCOMPARE(editor.colourTable().keys(), keys);
    QCOMPARE(keysInFile(m_path), keys);
    if (!message.startsWith(QStringLiteral("配置文件导入成功"))) {
        QFile after(m_path);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), old);
    } else if (!keys.isEmpty()) {
        // The import selects the first entry of the new table, key 1, so both the name and the
        // swatch must come from the imported file.
        auto *list = editor.findChild<QListView *>("listView");
        QCOMPARE(list->currentIndex().row(), 0);
        QCOMPARE(list->currentIndex().data().toString(), QStringLiteral("one"));
        QCOMPARE(editor.findChild<QPushButton *>("colorBtn")->styleSheet(),
                 QStringLiteral("background-color: rgb(1, 2, 3);"));
    }
}

void TestMarkColoursAdvanceWidget::exportCopiesTheTable()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("out.ini"));
    MarkColoursAdvanceWidget editor;
    editor.showParamsList();
    {
        BoxAnswerer answer;
        // init has removed the table file, so there is nothing to copy and the export must refuse
        // with a single notice.
        QVERIFY(!editor.exportTo(target));
        QCOMPARE(answer.texts, QStringList{QStringLiteral("未找到当前配置文件，无法导出。")});
    }
    // The table is written after the editor has loaded. Key 4 in the exported file therefore shows
    // that the export copies the file on disk and not the editor's memory.
    writeTable(m_path, {4});
    QFile(target).open(QIODevice::WriteOnly); // an older export is replaced
    BoxAnswerer answer;
    QVERIFY(editor.exportTo(target));
    QCOMPARE(answer.texts, QStringList{QStringLiteral("配置文件已成功导出！")});
    QCOMPARE(keysInFile(target), QList<int>{4});
}

void TestMarkColoursAdvanceWidget::failedWriteIsReported()
{
    // The table is loaded while it is still a normal file, so only the later write meets the
    // folder.
    writeTable(m_path, {0});
    MarkColoursAdvanceWidget editor;
    editor.showParamsList();
    // A folder where the table file should be: no write can succeed.
    QVERIFY(QFile::remove(m_path));
    QVERIFY(QDir().mkpath(m_path));
    BoxAnswerer answer;
    editor.findChild<QPushButton *>("addBtn")->click();
    QCOMPARE(answer.texts.size(), 1);
    QVERIFY(answer.texts.first().startsWith(QStringLiteral("无法写入配置文件：")));
    // The entry that could not be written must not stay in memory either, or the editor would show
    // a colour that the file lacks.
    QCOMPARE(editor.colourTable().keys(), QList<int>{0});
}

void TestMarkColoursAdvanceWidget::everyCloseAnnouncesTheChange()
{
    MarkColoursAdvanceWidget editor;
    editor.showParamsList();
    // The spy starts after loading, so it counts only what closing emits.
    QSignalSpy updates(&editor, &MarkColoursAdvanceWidget::updateColorsCombobox);
    editor.show();
    editor.findChild<QPushButton *>("okBtn")->click();
    // Exactly one signal: the OK button also closes the window, and the two together must not
    // announce the change twice.
    QCOMPARE(updates.size(), 1);
    editor.show();
    editor.close(); // as the title bar's close button
    QCOMPARE(updates.size(), 2);
}

VARNEX_TEST_MAIN(TestMarkColoursAdvanceWidget)
#include "tst_markcoloursadvancewidget.moc"
