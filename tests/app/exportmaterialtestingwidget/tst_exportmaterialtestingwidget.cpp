/*
 * Drives the preset dialog in both directions against real .ini files in the preset folder. The
 * export tests write presets, tick rows, call exportTo and, where it succeeds, read the JSON array
 * back from a temporary folder. The import tests switch the dialog to import mode first, hand it a
 * JSON array and look at the list, the signalled names and the files written. The settings object
 * is shared by the whole run, while the preset folder is emptied before every test, so presets
 * never carry over.
 */
#include "BoxAnswerer.h"
#include "ConfigSettings.h"
#include "LaserTool/MaterialTest/ExportMaterialTestingWidget.h"
#include "LaserTool/MaterialTest/MaterialPresetFiles.h"
#include "ServiceManage.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// An empty shown leaves DisplayName out of the file altogether. The QSettings object is local, so
// its destructor has written the file by the time the dialog reads the folder.
void writePreset(const QString &base, const QString &shown, double speed)
{
    QSettings s(MaterialPresetFiles::presetFolder() + "/" + base + ".ini", QSettings::IniFormat);
    if (!shown.isEmpty())
        s.setValue("General/DisplayName", shown);
    s.setValue("CuttingSettings/Speed", speed);
}

// The rows must exist: item() returns a null pointer for a row out of range, and it is
// dereferenced here.
void check(QListWidget *list, const QList<int> &rows)
{
    for (int row : rows)
        list->item(row)->setCheckState(Qt::Checked);
}
} // namespace

class TestExportMaterialTestingWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void exportListsFilesAndWritesTheCheckedOnes_data();
    void exportListsFilesAndWritesTheCheckedOnes();
    void selectionButtonsDriveTheActionButton();
    void blockedExportTargetSaysSoAndStaysOpen();
    void importWritesTheCheckedElementsUnderFreeNames();
    void emptyExchangeFileGivesAnEmptyList();

private:
    // Owned by this test object through its parent; kept as a member because the export test reads
    // the remembered folder from it.
    ConfigSettings *m_settings = nullptr;
};

void TestExportMaterialTestingWidget::initTestCase()
{
    m_settings = new ConfigSettings(TestEnvironment::root() + "/SystemSeting.ini", this);
    ServiceManage::Register(m_settings, "ConfigSettings");
}

void TestExportMaterialTestingWidget::init()
{
    // Runs before every data row too, so both rows of the export test start without the presets of
    // the one before.
    QDir(MaterialPresetFiles::presetFolder()).removeRecursively();
    MaterialPresetFiles::ensurePresetFolder();
}

void TestExportMaterialTestingWidget::exportListsFilesAndWritesTheCheckedOnes_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("written");
    QTest::newRow("extension added") << "presets" << "presets.otmt";
    // An extension in capitals counts as present, so the file must not end up as
    // presets.OTMT.otmt.
    QTest::newRow("upper-case extension kept") << "presets.OTMT" << "presets.OTMT";
}

void TestExportMaterialTestingWidget::exportListsFilesAndWritesTheCheckedOnes()
{
    QFETCH(QString, target);
    QFETCH(QString, written);
    writePreset("pine", "Pine wood", 100);
    // The capital O makes the order check tell: a case-sensitive sort would put this one before
    // birch.
    writePreset("Oak (Jan 5, 09-07-30)", "", 200);
    writePreset("birch", "Birch", 300);
    // On the heap because the dialog deletes itself after a successful export; the QPointer turns
    // null when that happens.
    QPointer<ExportMaterialTestingWidget> dialog = new ExportMaterialTestingWidget;
    dialog->show();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("导出材料测试预设"));
    QListWidget *list = dialog->list();
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
    // File base names, by file name ignoring case.
    QCOMPARE(shown, (QStringList{"birch", "Oak (Jan 5, 09-07-30)", "pine"}));
    // Rows 1 and 2 are Oak and pine. Birch stays unchecked, so the array holds two elements, in
    // list order.
    check(list, {1, 2});
    QTemporaryDir dir;
    QVERIFY(dialog->exportTo(dir.filePath(target)));
    QFile f(dir.filePath(written));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QJsonArray array = QJsonDocument::fromJson(f.readAll()).array();
    QCOMPARE(array.size(), 2);
    // A file without its display name exports its base name, suffix as it is.
    QCOMPARE(array.at(0).toObject().value("name").toString(), QStringLiteral("Oak (Jan 5, 09-07-30)"));
    QCOMPARE(array.at(1).toObject().value("name").toString(), QStringLiteral("Pine wood"));
    // The file's CuttingSettings/Speed comes out as Speed inside the "cutting" object.
    QCOMPARE(array.at(1).toObject().value("cutting").toObject().value("Speed").toDouble(), 100.0);
    // A successful export remembers the target's folder, without the file name.
    QCOMPARE(m_settings->Get("System", "MaterialTesting").toString(), dir.path());
    // The wait runs the event loop, so a deletion that comes after exportTo has returned still
    // counts.
    QTRY_VERIFY(!dialog);
}

void TestExportMaterialTestingWidget::selectionButtonsDriveTheActionButton()
{
    for (const char *name : {"a", "b", "c"})
        writePreset(name, name, 1);
    // Can live on the stack, as the action button is never clicked and nothing here closes the
    // dialog.
    ExportMaterialTestingWidget dialog;
    QPushButton *action = dialog.actionButton();
    QListWidget *list = dialog.list();
    QVERIFY(!action->isEnabled());
    check(list, {1});
    QVERIFY(action->isEnabled());
    // With row 1 alone checked, inverting must leave rows 0 and 2 checked. The buttons are found
    // by object name, so renaming one in the dialog makes findChild return null here.
    dialog.findChild<QPushButton *>("InvertSelectionBtn")->click();
    QCOMPARE(list->item(0)->checkState(), Qt::Checked);
    QCOMPARE(list->item(1)->checkState(), Qt::Unchecked);
    QCOMPARE(list->item(2)->checkState(), Qt::Checked);
    dialog.findChild<QPushButton *>("SelectNothingBtn")->click();
    QVERIFY(!action->isEnabled());
    dialog.findChild<QPushButton *>("CheckAllBtn")->click();
    for (int i = 0; i < 3; ++i)
        QCOMPARE(list->item(i)->checkState(), Qt::Checked);
    QVERIFY(action->isEnabled());
}

void TestExportMaterialTestingWidget::blockedExportTargetSaysSoAndStaysOpen()
{
    writePreset("a", "a", 1);
    QPointer<ExportMaterialTestingWidget> dialog = new ExportMaterialTestingWidget;
    dialog->show();
    check(dialog->list(), {0});
    QTemporaryDir dir;
    // A folder already bears the target's name, so no file can be opened for writing there. The
    // name has its extension, which keeps the path from being altered.
    QDir(dir.path()).mkdir("taken.otmt");
    // Must exist before exportTo runs, as the message comes up during that call.
    BoxAnswerer closer;
    QVERIFY(!dialog->exportTo(dir.filePath("taken.otmt")));
    QCOMPARE(closer.texts.size(), 1);
    // The pointer is tested first, because a dialog that had deleted itself would leave it null.
    QVERIFY(dialog && dialog->isVisible());
    // After a failed export the dialog is still alive, so the test has to delete it.
    delete dialog;
}

void TestExportMaterialTestingWidget::importWritesTheCheckedElementsUnderFreeNames()
{
    // Takes the name "Oak" beforehand, so neither imported Oak can keep its plain name.
    writePreset("Oak", "Oak", 1);
    QPointer<ExportMaterialTestingWidget> dialog = new ExportMaterialTestingWidget;
    dialog->setImportMode();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("导入材料测试预设"));
    QCOMPARE(dialog->actionButton()->text(), QStringLiteral("导入"));
    // Two elements share a name but differ in speed, one name has a slash that a file name cannot
    // hold, and the last element is no object at all.
    const QJsonArray presets{QJsonObject{{"name", "Oak"}, {"cutting", QJsonObject{{"Speed", 700}}}},
                             QJsonObject{{"name", "Oak"}, {"cutting", QJsonObject{{"Speed", 900}}}},
                             QJsonObject{{"name", "a/b"}}, 5};
    dialog->setImportPresets(presets);
    // The bare 5 takes a row as well; row 3 is left unchecked below.
    QCOMPARE(dialog->list()->count(), 4);
    // The spy has to be in place before the click, since the signal is expected by the time
    // click() returns.
    QSignalSpy finished(dialog.data(), &ExportMaterialTestingWidget::importFinished);
    dialog->show();
    check(dialog->list(), {0, 1, 2});
    dialog->actionButton()->click();
    QCOMPARE(finished.size(), 1);
    const QStringList names = finished.at(0).at(0).value<QList<QString>>();
    QCOMPARE(names.size(), 3);
    // The first Oak gets a suffix in parentheses; the second gets one too, with " 2" after it to
    // keep the two apart.
    QVERIFY(names.at(0).startsWith("Oak (") && names.at(1).startsWith("Oak (") && names.at(1).endsWith(") 2"));
    QCOMPARE(names.at(2), QStringLiteral("a/b"));
    // Both entries named "Oak" import the first element.
    for (const QString &name : names.mid(0, 2)) {
        const QString path = MaterialPresetFiles::findPresetFile(MaterialPresetFiles::presetFolder(), name);
        QCOMPARE(QSettings(path, QSettings::IniFormat).value("CuttingSettings/Speed").toDouble(), 700.0);
    }
    // The slash becomes a hyphen in the file name, while the signalled name above keeps it.
    QVERIFY(QFile::exists(MaterialPresetFiles::presetFolder() + "/a-b.ini"));
    QTRY_VERIFY(!dialog);
}

void TestExportMaterialTestingWidget::emptyExchangeFileGivesAnEmptyList()
{
    ExportMaterialTestingWidget dialog;
    dialog.setImportMode();
    // No elements means no rows, so nothing can be checked and the action button stays disabled.
    dialog.setImportPresets({});
    QCOMPARE(dialog.list()->count(), 0);
    QVERIFY(!dialog.actionButton()->isEnabled());
}

VARNEX_TEST_MAIN(TestExportMaterialTestingWidget)
#include "tst_exportmaterialtestingwidget.moc"
