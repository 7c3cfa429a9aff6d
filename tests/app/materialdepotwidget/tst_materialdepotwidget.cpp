/*
 * Operates the material library window through its own buttons and fields, then checks the library
 * file, the tree model and the messages shown. Windows made by window() have their dialogs
 * replaced: messages go to m_messages, question titles to m_questions with m_answer as the reply,
 * and file names come from m_chosen. A library is written and listed by library() before the
 * window is built, then chosen in the selector, which binds the window to that file. Edits to a
 * bound tree are saved in the background, so the helpers that read files or models wait for the
 * saver first. init gives every test an empty folder and no remembered library list.
 */
#include "ConfigSettings.h"
#include "FileSizeLimit.h"
#include "GeneralWidget/MaterialDepot/MaterialDepotWidget.h"
#include "GeneralWidget/MaterialDepot/MaterialLibrarySaver.h"
#include "GeneralWidget/MaterialDepot/MergeDepotWidget.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "TestEnvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QToolTip>
#include <QTreeView>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// Leaves of a library file, read through the documented setting paths: "material/group/description".
// Automatic saves are written off the GUI thread: files and other windows are looked at once they land.
void settle()
{
    // The saver is one shared instance, so this wait is not limited to the saves of a single
    // window.
    MaterialLibrarySaver::instance()->waitForIdle();
}

// Walks the counted keys: Root/Item0/Child1_1/Child2_2/Name is the third description in the second
// group of the first material. A missing count reads as 0, so a missing file gives an empty list,
// and a material without groups or a group without descriptions contributes nothing.
QStringList leavesInFile(const QString &path)
{
    settle();
    QStringList out;
    QSettings s(path, QSettings::IniFormat);
    for (int i = 0; i < s.value(QStringLiteral("Root/Count")).toInt(); ++i) {
        const QString m = QStringLiteral("Root/Item%1").arg(i);
        for (int j = 0; j < s.value(m + QStringLiteral("/Child1Count")).toInt(); ++j) {
            const QString g = m + QStringLiteral("/Child1_%1").arg(j);
            for (int k = 0; k < s.value(g + QStringLiteral("/Child2Count")).toInt(); ++k)
                out << s.value(m + QStringLiteral("/Name")).toString() + QLatin1Char('/')
                        + s.value(g + QStringLiteral("/Name")).toString() + QLatin1Char('/')
                        + s.value(g + QStringLiteral("/Child2_%1/Name").arg(k)).toString();
        }
    }
    return out;
}

// The indexes are positions in file order, so they shift when an edit moves or deletes an entry. A
// path that does not exist gives an empty map.
QVariantMap paramsInFile(const QString &path, int i, int j, int k)
{
    settle();
    QSettings s(path, QSettings::IniFormat);
    return s.value(QStringLiteral("Root/Item%1/Child1_%2/Child2_%3/Params").arg(i).arg(j).arg(k)).toMap();
}

// An unreadable or missing file gives an empty array, which differs from the non-empty content the
// tests compare it with.
QByteArray bytesOf(const QString &path)
{
    settle();
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds the same "material/group/description" texts as leavesInFile, so the two lists can be
// compared directly.
QStringList leavesInModel(const QStandardItemModel *model)
{
    settle();
    QStringList out;
    for (int i = 0; i < model->rowCount(); ++i)
        for (int j = 0; j < model->item(i)->rowCount(); ++j)
            for (int k = 0; k < model->item(i)->child(j)->rowCount(); ++k)
                out << model->item(i)->text() + QLatin1Char('/') + model->item(i)->child(j)->text() + QLatin1Char('/')
                        + model->item(i)->child(j)->child(k)->text();
    return out;
}

} // namespace

class TestMaterialDepotWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void entryPageCreatesEditsAndRefusesDuplicates();
    void copyAndCascadingDelete();
    void damagedLibraryIsNeverBoundOrOverwritten();
    void importHandsOverTheStoredMap();
    void objectParametersComeFromTheSelectedShape();
    void twoWindowsOnOneFileKeepEachOthersEdits();
    void failedAutomaticSaveKeepsTheOldFile();
    void backgroundSavesLandInOrderBeforeTheWindowCloses();
    void overwritingRenameKeepsOneEntry();
    void failedOverwritingRenameKeepsTheOtherFile();
    void selectorListsSortsAndUnlinks();
    void unsavedTreeIsSavedUnderTheTypedName();
    void newEntryTypingReplacesTheLastEntrysTexts();
    void librarySavedAsIsNoLongerUnsaved();
    void newEntryClickedFieldsReplaceTheirOldText();
    void newLibraryRightAfterASaveAsksNothing();
    void elidedMaterialNamesHaveATip();
    void savedBoxIsWideEnoughForItsTitle();
    void longButtonTextsKeepRoomInTheirButtons();
    void unboundTreeIsAskedAboutBeforeQuitting();
    void failedMergeWriteKeepsTheDialogOpen();
    void mergeLoadsTheMergedLibrary();

private:
    std::unique_ptr<MaterialDepotWidget> window();
    QString library(const QString &name, const MaterialLibrary::Tree &tree);
    QModelIndex leafIndex(MaterialDepotWidget &w, int i, int j, int k) const;
    void enter(MaterialDepotWidget &w, const QString &material, const QString &group, const QString &description);

    Gravcore *m_core = nullptr;
    QGraphicsView *m_view = nullptr;
    QString m_folder;
    QStringList m_messages;
    // One entry per question asked, holding its title alone. An empty list proves that nothing was
    // asked.
    QList<QStringList> m_questions;
    // Index of the button the next questions are answered with. Its meaning depends on the
    // question: for unsaved changes 0 saves, 1 discards and 2 cancels, while for a deletion 0
    // confirms and 1 keeps the entry.
    int m_answer = 0;
    QStringList m_chosen; // answers of the file dialogs, in order
};

// The core and the settings are registered once, before the first window is created, and live as
// long as the test object.
void TestMaterialDepotWidget::initTestCase()
{
    m_core = new Gravcore(this);
    m_view = m_core->CreateGraphicsView();
    m_core->setUndoStack(new QUndoStack(this));
    ServiceManage::Register(m_core, QStringLiteral("Gravcore"));
    ServiceManage::Register(new ConfigSettings(TestEnvironment::root() + QStringLiteral("/SystemSeting.ini"), this),
                            QStringLiteral("ConfigSettings"));
    m_folder = TestEnvironment::root() + QStringLiteral("/libraries");
}

// Runs before every test function. The history file holds the library list and must go along with
// the folder, or a window would list libraries of the previous test as missing.
void TestMaterialDepotWidget::init()
{
    QDir(m_folder).removeRecursively();
    QDir().mkpath(m_folder);
    QFile::remove(MaterialLibrary::historyPath());
    m_messages.clear();
    m_questions.clear();
    m_answer = 0;
    m_chosen.clear();
}

// A window writes its last selection when it is destroyed, and a test's windows are gone by now.
// Removing the history here keeps that selection from outliving the test.
void TestMaterialDepotWidget::cleanup()
{
    QFile::remove(MaterialLibrary::historyPath());
}

// The replacements are attached after the constructor has run, so they cover what the test does
// with the window, not its construction. They capture this object and must not be called after it
// is gone.
std::unique_ptr<MaterialDepotWidget> TestMaterialDepotWidget::window()
{
    auto w = std::make_unique<MaterialDepotWidget>();
    w->messageSink = [this](const QString &text) { m_messages << text; };
    w->questionSink = [this](const QString &title, const QString &, const QStringList &) {
        m_questions << QStringList{title};
        return m_answer;
    };
    w->fileChooser = [this](MaterialDepotWidget::FileDialog, const QString &, const QString &) {
        // Hands out the prepared names in order. Once they run out the name is empty, which the
        // window takes as a cancelled dialog.
        return m_chosen.isEmpty() ? QString() : m_chosen.takeFirst();
    };
    return w;
}

// Writes the file and appends its path to the list of known libraries, keeping those already
// there. The selector is filled when a window is built, so call this first, or call initComboBox
// afterwards. A failed write gives an empty path and leaves the list alone.
QString TestMaterialDepotWidget::library(const QString &name, const MaterialLibrary::Tree &tree)
{
    const QString path = m_folder + QLatin1Char('/') + name + QStringLiteral(".cot");
    if (!MaterialLibrary::write(path, tree))
        return {};
    QStringList paths = MaterialLibrary::readLibraryList();
    paths << path;
    MaterialLibrary::writeLibraryList(paths);
    return path;
}

// Goes from material i to group j to description k. The positions must exist, because an invalid
// index has no model to continue with. Tests ask for a fresh index before each use, since a save
// or reload can rebuild the tree.
QModelIndex TestMaterialDepotWidget::leafIndex(MaterialDepotWidget &w, int i, int j, int k) const
{
    return w.treeModel()->index(i, 0).model()->index(j, 0, w.treeModel()->index(i, 0)).model()->index(
        k, 0, w.treeModel()->index(j, 0, w.treeModel()->index(i, 0)));
}

// Fills the entry page and confirms it. The group text decides the input: "1.50 mm" parses as a
// thickness and goes into the spin box as 1.5, while "Sign" does not and goes into the title field
// with the no-thickness box checked.
void TestMaterialDepotWidget::enter(MaterialDepotWidget &w, const QString &material, const QString &group,
                                    const QString &description)
{
    bool isThickness = false;
    const double thickness = MaterialLibrary::parseThickness(group, &isThickness);
    w.lineEdit_MaterialName->setText(material);
    w.checkBox_NoThickness->setChecked(!isThickness);
    if (isThickness)
        w.doubleSpinBox_Thickness->setValue(thickness);
    else
        w.lineEdit_Title->setText(group);
    w.lineEdit_Describe->setText(description);
    // click runs the handler before it returns, so the tree is already changed when the caller
    // looks. It works on a page that is not showing, too, as long as the button is enabled.
    w.OKBtn->click();
}

// One window is carried through creating, editing and titling, so each step starts from the order
// the previous one left in the file.
void TestMaterialDepotWidget::entryPageCreatesEditsAndRefusesDuplicates()
{
    const MaterialLibrary::Tree tree{{"Wood", {{"3.00 mm", {{"cut", CuttingParams({{"Speed", 11}})},
                                                            {"engrave", CuttingParams({{"Speed", 22}})}}}}}};
    const QString path = library(QStringLiteral("Shop"), tree);
    auto w = window();
    w->comboBox_depot->setCurrentIndex(w->comboBox_depot->findText(QStringLiteral("Shop")));
    QCOMPARE(w->currentLibraryPath(), path);

    // A new description gets the defaults and is saved at once.
    w->CreateFromLayerBtn->click();
    // The spaces around the name are meant to be trimmed: the file must show "Steel".
    enter(*w, QStringLiteral(" Steel "), QStringLiteral("1.50 mm"), QStringLiteral("mark"));
    // Page 0 is the tree and page 1 the entry page, so this shows that the entry was accepted.
    QCOMPARE(w->stackedWidget->currentIndex(), 0);
    QCOMPARE(leavesInFile(path), (QStringList{"Wood/3.00 mm/cut", "Wood/3.00 mm/engrave", "Steel/1.50 mm/mark"}));
    QCOMPARE(paramsInFile(path, 1, 0, 0).value(QStringLiteral("Speed")).toInt(), 1000);
    QCOMPARE(paramsInFile(path, 1, 0, 0).value(QStringLiteral("FillAngle")).toInt(), 90);

    // Editing "cut" into the texts of "engrave" is refused; neither entry changes.
    w->treeView->setCurrentIndex(leafIndex(*w, 0, 0, 0));
    w->editSpecificationBtn->click();
    QCOMPARE(w->lineEdit_MaterialName->text(), QStringLiteral("Wood"));
    QVERIFY(!w->checkBox_NoThickness->isChecked());
    QCOMPARE(w->doubleSpinBox_Thickness->value(), 3.0);
    w->lineEdit_Describe->setText(QStringLiteral("engrave"));
    w->OKBtn->click();
    QCOMPARE(m_messages.last(), QStringLiteral("该配置已存在，无需重复添加！"));
    QCOMPARE(leavesInFile(path), (QStringList{"Wood/3.00 mm/cut", "Wood/3.00 mm/engrave", "Steel/1.50 mm/mark"}));
    // "engrave" still has its own 22; had the edit gone through, 11 could stand here.
    QCOMPARE(paramsInFile(path, 0, 0, 1).value(QStringLiteral("Speed")).toInt(), 22);

    // With unchanged texts the edit moves the description, parameters and all, to the end.
    w->lineEdit_Describe->setText(QStringLiteral("cut"));
    w->OKBtn->click();
    QCOMPARE(leavesInFile(path), (QStringList{"Wood/3.00 mm/engrave", "Wood/3.00 mm/cut", "Steel/1.50 mm/mark"}));
    // The order is now "engrave", "cut", so position 1 holds the 11 that belongs to "cut".
    QCOMPARE(paramsInFile(path, 0, 0, 1).value(QStringLiteral("Speed")).toInt(), 11);

    // A title instead of a thickness; an empty title is refused and keeps the page.
    w->CreateFromLayerBtn->click();
    w->checkBox_NoThickness->setChecked(true);
    QVERIFY(!w->doubleSpinBox_Thickness->isEnabled());
    QCOMPARE(w->doubleSpinBox_Thickness->property("upIcon").toString(), QStringLiteral("disabled"));
    w->lineEdit_Title->clear();
    w->lineEdit_MaterialName->setText(QStringLiteral("Wood"));
    w->lineEdit_Describe->setText(QStringLiteral("x"));
    w->OKBtn->click();
    QCOMPARE(m_messages.last(), QStringLiteral("请补全内容：标题不能为空！"));
    QCOMPARE(w->stackedWidget->currentIndex(), 1);
    w->lineEdit_Title->setText(QStringLiteral("Sign"));
    w->OKBtn->click();
    // The new title joins the existing "Wood" and does not create a second material of that name.
    QCOMPARE(leavesInFile(path), (QStringList{"Wood/3.00 mm/engrave", "Wood/3.00 mm/cut", "Wood/Sign/x", "Steel/1.50 mm/mark"}));
}

void TestMaterialDepotWidget::copyAndCascadingDelete()
{
    const QString path = library(QStringLiteral("Copy"), {{"Wood", {{"3.00 mm", {{"cut", CuttingParams({{"Mode", 1}})}}}}},
                                                          {"Glass", {{"T", {{"a", {}}}}}}});
    auto w = window();
    w->comboBox_depot->setCurrentIndex(w->comboBox_depot->findText(QStringLiteral("Copy")));
    w->treeView->setCurrentIndex(leafIndex(*w, 0, 0, 0));
    QVERIFY(w->repeatBtn->isEnabled());
    w->repeatBtn->click();
    // Selected again so that the second copy is taken from "cut" as well, wherever the first copy
    // put the selection.
    w->treeView->setCurrentIndex(leafIndex(*w, 0, 0, 0));
    w->repeatBtn->click();
    // Copies are not numbered: copying "cut" twice gives two entries with the same text, both
    // placed at the end of the group.
    QCOMPARE(leavesInFile(path), (QStringList{"Wood/3.00 mm/cut", "Wood/3.00 mm/cut_copy", "Wood/3.00 mm/cut_copy", "Glass/T/a"}));
    QCOMPARE(paramsInFile(path, 0, 0, 2).value(QStringLiteral("Mode")).toInt(), 1);

    // Delete on a material is refused; "取消" keeps the entry; the only description takes its parents along.
    w->treeView->setCurrentIndex(w->treeModel()->index(1, 0));
    // A click on a disabled button does nothing, so the button is enabled by hand to reach the
    // handler's own check for a selected material.
    w->deleteBtn->setEnabled(true);
    w->deleteBtn->click();
    QCOMPARE(m_messages.last(), QStringLiteral("请选择具体的描述项（第二层子项）进行删除！"));
    w->treeView->setCurrentIndex(leafIndex(*w, 1, 0, 0));
    m_answer = 1;
    w->deleteBtn->click();
    QCOMPARE(w->treeModel()->rowCount(), 2);
    m_answer = 0;
    w->deleteBtn->click();
    // "a" was the only description of "T", and "T" the only group of "Glass", so all three go and
    // one material is left.
    QCOMPARE(w->treeModel()->rowCount(), 1);
    QCOMPARE(leavesInFile(path).size(), 3);
    // The stored count must shrink with the tree, or the file would still announce a second
    // material.
    QCOMPARE(QSettings(path, QSettings::IniFormat).value(QStringLiteral("Root/Count")).toInt(), 1);
}

// The damaged file claims two billion materials and contains none, so it must be refused on
// reading. Both ways of opening it are tried, and the bytes of both files are compared at the end.
void TestMaterialDepotWidget::damagedLibraryIsNeverBoundOrOverwritten()
{
    const QString good = library(QStringLiteral("Good"), {{"Wood", {{"T", {{"d", {}}}}}}});
    const QString damaged = m_folder + QStringLiteral("/Damaged.cot");
    const QByteArray damagedBytes("[Root]\nCount=2000000000\n");
    QFile f(damaged);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(damagedBytes) == damagedBytes.size());
    f.close();
    auto w = window();
    w->comboBox_depot->setCurrentIndex(w->comboBox_depot->findText(QStringLiteral("Good")));
    // Taken after binding, so it also shows that merely opening a library does not rewrite it.
    const QByteArray goodBytes = bytesOf(good);

    // Through the menu's load: refused, the bound library stays.
    m_chosen << damaged;
    w->loadLibrary();
    QVERIFY(m_messages.last().startsWith(QStringLiteral("库加载失败")));
    QCOMPARE(w->currentLibraryPath(), good);
    QCOMPARE(leavesInModel(w->treeModel()), QStringList{"Wood/T/d"});
    QVERIFY(!MaterialLibrary::readLibraryList().contains(damaged));

    // Through the selector: refused, and the window ends unbound on "<无库>".
    QStringList paths = MaterialLibrary::readLibraryList();
    // The path is put into the list by hand, as the refused load did not add it. initComboBox then
    // rereads the list so the selector offers the file.
    MaterialLibrary::writeLibraryList(paths << damaged);
    w->initComboBox();
    m_answer = 0;
    w->comboBox_depot->setCurrentIndex(w->comboBox_depot->findText(QStringLiteral("Damaged")));
    QCOMPARE(m_questions.last().first(), QStringLiteral("库加载失败"));
    QCOMPARE(w->comboBox_depot->currentIndex(), 0);
    QVERIFY(w->currentLibraryPath().isEmpty());
    QCOMPARE(w->treeModel()->rowCount(), 0);

    // An edit now only marks the tree dirty: neither file is written.
    w->CreateFromLayerBtn->click();
    // With no library bound there is no file to save to, so the new entry stays in memory and the
    // dirty mark is what remains to show it.
    enter(*w, QStringLiteral("M"), QStringLiteral("1.00 mm"), QStringLiteral("d"));
    QVERIFY(w->isDirty());
    QCOMPARE(bytesOf(damaged), damagedBytes);
    QCOMPARE(bytesOf(good), goodBytes);
}

// The map must arrive with its value types intact: the FillSpace given as the text "0.05" stays a
// text. An entry without parameters leads to a message and no signal.
void TestMaterialDepotWidget::importHandsOverTheStoredMap()
{
    const CuttingParams stored({{"Speed", 250.5}, {"Mode", 1}, {"FillSpace", QStringLiteral("0.05")}});
    library(QStringLiteral("Import"), {{"Wood", {{"3.00 mm", {{"cut", stored}, {"empty", {}}}}}}});
    auto w = window();
    w->setImportVisible(true);
    w->comboBox_depot->setCurrentIndex(w->comboBox_depot->findText(QStringLiteral("Import")));
    QSignalSpy spy(w.get(), &MaterialDepotWidget::allocateParams);

    // The empty entry is tried first, so the count of 0 proves that no signal was sent for it
    // before the real import.
    w->treeView->setCurrentIndex(leafIndex(*w, 0, 0, 1));
    w->ImportBtn->click();
    QCOMPARE(m_messages.last(), QStringLiteral("该配置项没有可分配的参数！"));
    QCOMPARE(spy.count(), 0);

    w->treeView->setCurrentIndex(leafIndex(*w, 0, 0, 0));
    w->ImportBtn->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().at(0).toMap(), QVariantMap(stored));
    QCOMPARE(spy.first().at(1).toString(), QStringLiteral("cut"));
}

// The values differ from one another, so a mixed-up field would show. MaterialSource and OutLine
// have no source in the shape and must survive from the stored entry, which means the shape's
// values are merged into the map and do not replace it.
void TestMaterialDepotWidget::objectParametersComeFromTheSelectedShape()
{
    library(QStringLiteral("Object"), {{"Wood", {{"3.00 mm", {{"cut", CuttingParams({{"MaterialSource", 4}, {"OutLine", true}})}}}}}});
    auto w = window();
    w->comboBox_depot->setCurrentIndex(w->comboBox_depot->findText(QStringLiteral("Object")));
    QPainterPath square;
    square.addRect(0, 0, 500, 500);
    m_core->newProject();
    QGraphicsItem *shape = m_core->addScenePathItem(square, true);
    QVERIFY(shape);
    MARK_PARAM mark = m_core->getBaseParam(shape);
    mark.speed = 1234;
    mark.powerMin = 33;
    mark.powerMax = 90;
    mark.power = 70;
    mark.repeat = 3;
    m_core->setBaseParam(shape, mark);
    fillParam fill = fillParam::newShapeDefault();
    fill.enableFill = true;
    fill.dist = 100;
    fill.indent = 25;
    fill.angle = 45;
    fill.index = 2;
    m_core->setFillParam(shape, fill, false, 1);
    // The selection is cleared and set on the item itself. The signal is then emitted by hand,
    // because the window updates its button in response to it.
    m_core->setSelected(nullptr, false);
    shape->setSelected(true);
    emit m_core->itemSelected();
    // isHidden is asked because the window was never shown: isVisible would be false for the
    // button either way.
    QVERIFY(!w->ObjectParameterImportBtn->isHidden());

    w->treeView->setCurrentIndex(leafIndex(*w, 0, 0, 0));
    w->ObjectParameterImportBtn->click();
    QCOMPARE(m_messages.last(), QStringLiteral("对象参数已成功导入到当前选中项！"));
    const QVariantMap p = paramsInFile(w->currentLibraryPath(), 0, 0, 0);
    // The stored power is the shape's minimum, 33, and neither its power of 70 nor its maximum of
    // 90.
    QCOMPARE(p.value(QStringLiteral("Power")).toDouble(), 33.0);
    QCOMPARE(p.value(QStringLiteral("Speed")).toDouble(), 1234.0);
    // Lengths are divided by 50 on the way into the library: a distance of 100 becomes 2.0, and
    // below an indent of 25 becomes 0.5.
    QCOMPARE(p.value(QStringLiteral("FillSpace")).toDouble(), 2.0);
    QCOMPARE(p.value(QStringLiteral("Indentation")).toDouble(), 0.5);
    QCOMPARE(p.value(QStringLiteral("Mode")).toInt(), 1);
    QCOMPARE(p.value(QStringLiteral("FillMode")).toInt(), 2);
    QCOMPARE(p.value(QStringLiteral("FillPassTimes")).toDouble(), 3.0);
    QCOMPARE(p.value(QStringLiteral("MaterialSource")).toInt(), 4);
    QCOMPARE(p.value(QStringLiteral("OutLine")).toBool(), true);

    m_core->setSelected(nullptr, false);
    emit m_core->itemSelected();
    QVERIFY(w->ObjectParameterImportBtn->isHidden());
}

void TestMaterialDepotWidget::twoWindowsOnOneFileKeepEachOthersEdits()
{
    const QString path = library(QStringLiteral("Shared"), {{"Wood", {{"T", {{"a", {}}, {"b", {}}}}}}});
    auto tab = window();
    auto table = window();
    auto hidden = window(); // a third window on the file that nobody looks at
    for (auto *w : {tab.get(), table.get(), hidden.get()})
        w->comboBox_depot->setCurrentIndex(w->comboBox_depot->findText(QStringLiteral("Shared")));
    tab->show();
    table->show();
    // Selects "b" here before the other window saves, to see whether the selection survives the
    // reload that follows.
    table->treeView->setCurrentIndex(leafIndex(*table, 0, 0, 1));

    tab->treeView->setCurrentIndex(leafIndex(*tab, 0, 0, 0));
    tab->repeatBtn->click();
    QCOMPARE(leavesInModel(table->treeModel()), (QStringList{"Wood/T/a", "Wood/T/b", "Wood/T/a_copy"}));
    // The reload rebuilds the tree, so the selection has to be found again by its entry.
    QCOMPARE(table->treeView->currentIndex().data().toString(), QStringLiteral("b"));

    // This window saves its whole tree. Had it not picked up "a_copy" first, that save would drop
    // the other window's edit from the file.
    table->repeatBtn->click();
    QCOMPARE(leavesInFile(path), (QStringList{"Wood/T/a", "Wood/T/b", "Wood/T/a_copy", "Wood/T/b_copy"}));
    QCOMPARE(leavesInModel(tab->treeModel()), leavesInFile(path));

    // A hidden window does not reload on every save of the others (a large library would stall the
    // GUI thread each time); it catches up when shown, before anyone can edit in it.
    QCOMPARE(leavesInModel(hidden->treeModel()), (QStringList{"Wood/T/a", "Wood/T/b"}));
    hidden->show();
    QCOMPARE(leavesInModel(hidden->treeModel()), leavesInFile(path));
}

void TestMaterialDepotWidget::failedAutomaticSaveKeepsTheOldFile()
{
    // A save cut short by a size limit used to report success and leave a truncated library behind.
    const QString path = library(QStringLiteral("Full"), {{"Wood", {{"T", {{"a", {}}}}}}});
    const QByteArray before = bytesOf(path);
    auto w = window();
    w->comboBox_depot->setCurrentIndex(w->comboBox_depot->findText(QStringLiteral("Full")));
    w->treeView->setCurrentIndex(leafIndex(*w, 0, 0, 0));
    {
        // The limit equals the present file size, so the library no longer fits once a copy is
        // added. The block ends the limit before the file is examined.
        FileSizeLimit limit(before.size());
        QVERIFY(limit.active());
        for (int i = 0; i < 3; ++i)
            w->repeatBtn->click();
        // Waits while the limit still holds. A save left pending until after the block could
        // succeed, and the failure would not be seen.
        w->waitForSaves();
    }
    QVERIFY(!m_messages.isEmpty());
    QVERIFY(m_messages.last().startsWith(QStringLiteral("无法保存到库文件：\n") + path));
    // Identical bytes mean the failed write never touched the library in place.
    QCOMPARE(bytesOf(path), before);
    QCOMPARE(w->treeModel()->item(0)->child(0)->rowCount(), 4); // the tree keeps its content
    QVERIFY(!w->isDirty());
}

void TestMaterialDepotWidget::backgroundSavesLandInOrderBeforeTheWindowCloses()
{
    // Edits in quick succession are written by one writer in order (a waiting snapshot gives way to
    // a newer one), and closing the window waits for the last of them.
    const QString path = library(QStringLiteral("Quick"), {{"Wood", {{"T", {{"a", {}}}}}}});
    QStringList expected;
    {
        auto w = window();
        w->comboBox_depot->setCurrentIndex(w->comboBox_depot->findText(QStringLiteral("Quick")));
        for (int i = 0; i < 20; ++i) {
            w->treeView->setCurrentIndex(leafIndex(*w, 0, 0, 0));
            w->repeatBtn->click();
        }
        // Reads the model directly, since leavesInModel would wait for the saver and hide a window
        // that closes too early.
        for (int k = 0; k < w->treeModel()->item(0)->child(0)->rowCount(); ++k)
            expected << QStringLiteral("Wood/T/") + w->treeModel()->item(0)->child(0)->child(k)->text();
    }
    // The original entry plus 20 copies.
    QCOMPARE(expected.size(), 21);
    QStringList inFile;
    // leavesInFile is avoided for the same reason: it waits for the saver before reading, and the
    // destructor's own wait is what is under test.
    QSettings s(path, QSettings::IniFormat);
    const int count = s.value(QStringLiteral("Root/Item0/Child1_0/Child2Count")).toInt();
    for (int k = 0; k < count; ++k)
        inFile << QStringLiteral("Wood/T/") + s.value(QStringLiteral("Root/Item0/Child1_0/Child2_%1/Name").arg(k)).toString();
    QCOMPARE(inFile, expected);
}

void TestMaterialDepotWidget::overwritingRenameKeepsOneEntry()
{
    const QString a = library(QStringLiteral("Alpha"), {{"FromAlpha", {}}});
    const QString b = library(QStringLiteral("Beta"), {{"FromBeta", {}}});
    auto w = window();
    w->comboBox_depot->setCurrentIndex(w->comboBox_depot->findText(QStringLiteral("Alpha")));

    // The first click turns the selector into an edit field, and the next one applies the typed
    // name.
    w->renameBtn->click();
    // A name with a path in it would move the library out of its folder. After the refusal the
    // field stays editable, so the next name can be entered without starting over.
    w->comboBox_depot->setEditText(QStringLiteral("../Beta"));
    w->renameBtn->click();
    QCOMPARE(m_messages.last(), QStringLiteral("不能使用该名称！"));
    QVERIFY(QFile::exists(a));

    m_answer = 0; // "覆盖"
    // Trimmed to "Beta", which belongs to another library and so brings up the overwrite question.
    w->comboBox_depot->setEditText(QStringLiteral(" Beta "));
    w->renameBtn->click();
    QCOMPARE(m_questions.last().first(), QStringLiteral("名称已存在"));
    QVERIFY(!QFile::exists(a));
    // Beta's file now has Alpha's content, so the renamed library replaced the old one.
    QCOMPARE(MaterialLibrary::read(b).tree.first().name, QStringLiteral("FromAlpha"));
    QCOMPARE(MaterialLibrary::readLibraryList(), QStringList{b});
    QCOMPARE(w->currentLibraryPath(), b);
    // "<无库>" and one "Beta"; a leftover of either old entry would make it three.
    QCOMPARE(w->comboBox_depot->count(), 2);
    QCOMPARE(w->comboBox_depot->currentText(), QStringLiteral("Beta"));
    // The library is the only file left, so no temporary copy from the replacement stays behind.
    QVERIFY(QDir(m_folder).entryList(QDir::Files) == QStringList{QStringLiteral("Beta.cot")});
}

void TestMaterialDepotWidget::failedOverwritingRenameKeepsTheOtherFile()
{
    const QString a = library(QStringLiteral("Alpha"), {{"FromAlpha", {}}});
    const QString b = library(QStringLiteral("Beta"), {{"FromBeta", {}}});
    // Not ours: a file that carries the name the one in the way is first moved aside to.
    QFile stray(b + QStringLiteral(".replaced"));
    QVERIFY(stray.open(QIODevice::WriteOnly) && stray.write("stray") == 5);
    stray.close();
    const QByteArray before = bytesOf(b);
    auto w = window();
    w->comboBox_depot->setCurrentIndex(w->comboBox_depot->findText(QStringLiteral("Alpha")));
    // While the overwrite is being confirmed the renamed file goes away: its rename then fails.
    w->questionSink = [&](const QString &, const QString &, const QStringList &) {
        QFile::rename(a, a + QStringLiteral(".gone"));
        return 0; // "覆盖"
    };
    w->renameBtn->click();
    w->comboBox_depot->setEditText(QStringLiteral("Beta"));
    w->renameBtn->click();
    QCOMPARE(m_messages.last(), QStringLiteral("操作失败！请检查文件是否被占用。"));
    // Beta had to make way for the rename, so unchanged bytes mean it was put back.
    QCOMPARE(bytesOf(b), before);
    QCOMPARE(bytesOf(b + QStringLiteral(".replaced")), QByteArray("stray"));
    // The full listing shows that the stray file was neither overwritten nor removed and that no
    // other helper file remains.
    QCOMPARE(QDir(m_folder).entryList(QDir::Files),
             (QStringList{"Alpha.cot.gone", "Beta.cot", "Beta.cot.replaced"}));
}

void TestMaterialDepotWidget::selectorListsSortsAndUnlinks()
{
    const QString zeta = library(QStringLiteral("zeta"), {{"Z", {}}});
    library(QStringLiteral("Alpha"), {{"A", {}}});
    const QString gone = library(QStringLiteral("beta"), {{"B", {}}});
    // Deleted after it was listed, which is how a library comes to be shown as missing.
    QVERIFY(QFile::remove(gone));
    auto w = window();
    QStringList texts;
    for (int i = 0; i < w->comboBox_depot->count(); ++i)
        texts << w->comboBox_depot->itemText(i);
    // "<无库>" is pinned to the top and not sorted: by character order the "(" of the missing entry
    // would come before its "<".
    QCOMPARE(texts, (QStringList{"<无库>", "(文件缺失)beta", "Alpha", "zeta"})); // whole texts, case-insensitive

    // Loading a listed file again adds no second path and no second entry.
    m_chosen << zeta;
    w->loadLibrary();
    QCOMPARE(MaterialLibrary::readLibraryList().count(zeta), 1);
    QCOMPARE(w->comboBox_depot->count(), 4);
    QCOMPARE(w->comboBox_depot->currentText(), QStringLiteral("zeta"));

    // The missing file cannot be loaded or renamed; "取消链接库" removes it from the list and the selector.
    const int missing = w->comboBox_depot->findText(QStringLiteral("(文件缺失)beta"));
    {
        const QSignalBlocker quiet(w->comboBox_depot); // as a remembered last selection shows it
        w->comboBox_depot->setCurrentIndex(missing);
    }
    w->renameBtn->click();
    QCOMPARE(m_messages.last(), QStringLiteral("文件缺失，无法重命名！"));
    m_answer = 1;
    // Setting an index that is already current emits nothing, so the selector is moved away first.
    // Coming back then triggers the load attempt and its question.
    w->comboBox_depot->setCurrentIndex(0);
    w->comboBox_depot->setCurrentIndex(missing);
    QCOMPARE(m_questions.last().first(), QStringLiteral("库加载失败"));
    QCOMPARE(w->comboBox_depot->currentIndex(), 0);
    QCOMPARE(w->comboBox_depot->count(), 3);
    QVERIFY(!MaterialLibrary::readLibraryList().contains(gone));

    // The last selection is remembered by the window that goes away and restored by the next one.
    w->comboBox_depot->setCurrentIndex(w->comboBox_depot->findText(QStringLiteral("Alpha")));
    // The old window must be destroyed before the next one is built, because its destructor writes
    // the selection that the new constructor reads.
    w.reset();
    auto again = window();
    QCOMPARE(again->comboBox_depot->currentText(), QStringLiteral("Alpha"));
    // "Alpha" has a material without groups, so there are no leaves to list, and the next check
    // looks at the material itself to prove it was loaded.
    QCOMPARE(leavesInModel(again->treeModel()), QStringList{});
    QCOMPARE(again->treeModel()->item(0)->text(), QStringLiteral("A"));

    // Unloading keeps the file on disk.
    m_answer = 0;
    again->reloadBtn->click();
    QCOMPARE(again->comboBox_depot->currentIndex(), 0);
    QCOMPARE(again->treeModel()->rowCount(), 0);
    QVERIFY(QFile::exists(m_folder + QStringLiteral("/Alpha.cot")));
    // "beta" was unlinked above and "Alpha" just now, which leaves one path.
    QCOMPARE(MaterialLibrary::readLibraryList(), QStringList{zeta});
}

void TestMaterialDepotWidget::unsavedTreeIsSavedUnderTheTypedName()
{
    library(QStringLiteral("Other"), {{"O", {}}});
    auto w = window();
    QCOMPARE(w->comboBox_depot->currentIndex(), 0);
    w->CreateFromLayerBtn->click();
    enter(*w, QStringLiteral("Wood"), QStringLiteral("2.50 mm"), QStringLiteral("cut"));
    QVERIFY(w->isDirty());

    // "取消" keeps the tree on "<无库>".
    m_answer = 2;
    // The selector has already moved when the question comes up, so cancelling has to move it back
    // to index 0 without losing the tree.
    w->comboBox_depot->setCurrentIndex(1);
    QCOMPARE(m_questions.last().first(), QStringLiteral("保存更改"));
    QCOMPARE(w->comboBox_depot->currentIndex(), 0);
    QCOMPARE(leavesInModel(w->treeModel()), QStringList{"Wood/2.50 mm/cut"});

    // "保存" with a name typed without its extension writes name.cot and stays on it.
    m_answer = 0;
    m_chosen << m_folder + QStringLiteral("/Mine");
    // Saving ends the switch: the window stays with the library just written and does not go on to
    // "Other", which was picked here.
    w->comboBox_depot->setCurrentIndex(1);
    const QString mine = m_folder + QStringLiteral("/Mine.cot");
    QCOMPARE(leavesInFile(mine), QStringList{"Wood/2.50 mm/cut"});
    QCOMPARE(w->currentLibraryPath(), mine);
    QVERIFY(!w->isDirty());
    QCOMPARE(w->comboBox_depot->currentText(), QStringLiteral("Mine"));

    // New on a bound tree: "否" empties it and unbinds.
    m_answer = 1;
    w->newLibrary();
    QCOMPARE(w->treeModel()->rowCount(), 0);
    QVERIFY(w->currentLibraryPath().isEmpty());
    QCOMPARE(w->comboBox_depot->currentIndex(), 0);
    // Emptying the tree must not be saved to the file it was bound to.
    QCOMPARE(leavesInFile(mine), QStringList{"Wood/2.50 mm/cut"});
}

// The page kept the last entry's texts with the cursor at their end: a name typed for the next
// entry was appended to the old one ("Acier inoxAluminium") and saved so.
void TestMaterialDepotWidget::newEntryTypingReplacesTheLastEntrysTexts()
{
    auto w = window();
    w->show();
    // Keyboard focus is given only in an active window, and the typing below depends on it.
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->CreateFromLayerBtn->click();
    enter(*w, QStringLiteral("Acier inox"), QStringLiteral("1.00 mm"), QStringLiteral("marquage"));
    QCOMPARE(w->stackedWidget->currentIndex(), 0);

    w->CreateFromLayerBtn->click();
    QCOMPARE(w->stackedWidget->currentIndex(), 1);
    QTRY_COMPARE(QApplication::focusWidget(), w->lineEdit_MaterialName);
    QTest::keyClicks(w->lineEdit_MaterialName, QStringLiteral("Aluminium"));
    QCOMPARE(w->lineEdit_MaterialName->text(), QStringLiteral("Aluminium"));
    // Tabbing on selects each field's old text too.
    QWidget *next = w->lineEdit_MaterialName;
    // Follows the tab order wherever it leads. The limit of ten stops the loop if the description
    // field is never reached, and the comparison below then fails.
    for (int tabs = 0; tabs < 10 && next && next != w->lineEdit_Describe; ++tabs) {
        QTest::keyClick(next, Qt::Key_Tab);
        next = QApplication::focusWidget();
    }
    QCOMPARE(next, w->lineEdit_Describe);
    QTest::keyClicks(w->lineEdit_Describe, QStringLiteral("coupe"));
    w->OKBtn->click();
    // The thickness was passed over by Tab and not typed into, so the second entry takes on the
    // 1.00 mm of the first.
    QCOMPARE(leavesInModel(w->treeModel()), (QStringList{"Acier inox/1.00 mm/marquage", "Aluminium/1.00 mm/coupe"}));
}

// A tree saved under a new name kept its unsaved mark: once unbound, switching libraries asked
// to save an empty tree.
void TestMaterialDepotWidget::librarySavedAsIsNoLongerUnsaved()
{
    library(QStringLiteral("Other"), {{"O", {{"T", {{"a", {}}}}}}});
    auto w = window();
    w->CreateFromLayerBtn->click();
    enter(*w, QStringLiteral("Wood"), QStringLiteral("2.50 mm"), QStringLiteral("cut"));
    QVERIFY(w->isDirty());
    // No extension is given; ".cot" is added when saving.
    m_chosen << m_folder + QStringLiteral("/Saved");
    w->saveLibraryAs();
    QCOMPARE(w->currentLibraryPath(), m_folder + QStringLiteral("/Saved.cot"));
    QVERIFY(!w->isDirty());
    QVERIFY(w->maybeSave());
    // Passes through "<无库>", which unbinds the tree, before choosing the other library: both moves
    // would ask if a dirty mark were left.
    w->comboBox_depot->setCurrentIndex(0);
    w->comboBox_depot->setCurrentIndex(w->comboBox_depot->findText(QStringLiteral("Other")));
    // value(0) gives an empty list when there was no question, so the failure text can be built in
    // either case.
    QVERIFY2(m_questions.isEmpty(), qPrintable(m_questions.value(0).join(QLatin1Char(' '))));
    QCOMPARE(leavesInModel(w->treeModel()), QStringList{"O/T/a"});
}

// Clicked into, the description kept the last entry's text with the cursor where the click
// fell: "essai" typed became "essai virguleanodise".
void TestMaterialDepotWidget::newEntryClickedFieldsReplaceTheirOldText()
{
    auto w = window();
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->CreateFromLayerBtn->click();
    enter(*w, QStringLiteral("Alu"), QStringLiteral("1.50 mm"), QStringLiteral("anodise"));
    w->CreateFromLayerBtn->click();
    QTest::keyClicks(w->lineEdit_MaterialName, QStringLiteral("Laiton"));

    // The mouse has to hit the spin box's inner line edit, since that child receives the click and
    // holds the selection.
    auto *thickness = w->doubleSpinBox_Thickness->findChild<QLineEdit *>();
    QVERIFY(thickness);
    QTest::mouseClick(thickness, Qt::LeftButton, {}, QPoint(thickness->width() / 2, thickness->height() / 2));
    // Polled, because the selection may be set after the click itself has been handled.
    QTRY_COMPARE(thickness->selectedText(), thickness->text());
    // With the whole text selected, typing "2" leaves just 2. Otherwise the digit would land
    // inside "1.50".
    QTest::keyClicks(thickness, QStringLiteral("2"));
    QTest::mouseClick(w->lineEdit_Describe, Qt::LeftButton, {},
                      QPoint(w->lineEdit_Describe->width() / 2, w->lineEdit_Describe->height() / 2));
    QTRY_COMPARE(w->lineEdit_Describe->selectedText(), QStringLiteral("anodise"));
    QTest::keyClicks(w->lineEdit_Describe, QStringLiteral("essai"));
    w->OKBtn->click();
    // The new entry is the last leaf. Section 0 is its material, and section 2 onward its
    // description.
    QCOMPARE(leavesInModel(w->treeModel()).last().section(QLatin1Char('/'), 0, 0), QStringLiteral("Laiton"));
    QCOMPARE(leavesInModel(w->treeModel()).last().section(QLatin1Char('/'), 2), QStringLiteral("essai"));
    QCOMPARE(w->doubleSpinBox_Thickness->value(), 2.0);
}

// Right after "Saved!", a new library said the library had unsaved content.
void TestMaterialDepotWidget::newLibraryRightAfterASaveAsksNothing()
{
    auto w = window();
    w->CreateFromLayerBtn->click();
    enter(*w, QStringLiteral("Wood"), QStringLiteral("2.50 mm"), QStringLiteral("cut"));
    m_chosen << m_folder + QStringLiteral("/Fresh");
    w->saveLibraryAs();
    QVERIFY(!w->isDirty());
    // A tree that was saved and is bound can be dropped without a question, because its content is
    // on disk.
    w->newLibrary();
    QVERIFY2(m_questions.isEmpty(), qPrintable(m_questions.value(0).join(QLatin1Char(' '))));
    QCOMPARE(w->treeModel()->rowCount(), 0);
    QVERIFY(w->currentLibraryPath().isEmpty());

    // Made with no library open, it is unsaved: asked about (and kept on "取消").
    enter(*w, QStringLiteral("Oak"), QStringLiteral("4.00 mm"), QStringLiteral("cut"));
    m_answer = 2;
    w->newLibrary();
    QCOMPARE(m_questions.size(), 1);
    QCOMPARE(w->treeModel()->rowCount(), 1);
}

// The tree's column elided long material names and nothing showed them whole.
void TestMaterialDepotWidget::elidedMaterialNamesHaveATip()
{
    auto w = window();
    w->show();
    // Being exposed is enough here: the test needs laid-out rows with real widths, not keyboard
    // focus.
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    w->CreateFromLayerBtn->click();
    const QString longName = QStringLiteral("Acier inoxydable brossé 316L (feuille laminée à froid)");
    enter(*w, longName, QStringLiteral("1.00 mm"), QStringLiteral("marquage"));
    enter(*w, QStringLiteral("Bois"), QStringLiteral("1.00 mm"), QStringLiteral("coupe"));
    auto *tree = w->findChild<QTreeView *>(QStringLiteral("treeView"));
    QVERIFY(tree);
    tree->collapseAll();
    // Sends the tooltip event that hovering would cause and returns the text shown, or an empty
    // string if no tip appears. Item views handle this event on their viewport, so position and
    // receiver both belong to it.
    const auto tipAt = [tree](const QModelIndex &index) {
        QToolTip::hideText();
        const QPoint at = tree->visualRect(index).center();
        QHelpEvent help(QEvent::ToolTip, at, tree->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(tree->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    const QModelIndex longRow = w->treeModel()->index(0, 0);
    const QModelIndex shortRow = w->treeModel()->index(1, 0);
    // Checks the premise: if the long name fitted into the column, the tip test would prove
    // nothing.
    QVERIFY(tree->sizeHintForIndex(longRow).width() > tree->viewport()->width());
    // The short row goes first, while no tip has been up yet: hideText may leave a shown tip
    // visible for a moment, which would be read as this row's.
    QCOMPARE(tipAt(shortRow), QString());
    QCOMPARE(tipAt(longRow), longName);
}

// The "Saved!" box was as narrow as its text, and its title was elided ("Info… ion").
void TestMaterialDepotWidget::savedBoxIsWideEnoughForItsTitle()
{
    auto w = window();
    // Without the sink the window opens its real message box, whose size is what is measured.
    w->messageSink = nullptr;
    w->CreateFromLayerBtn->click();
    enter(*w, QStringLiteral("Wood"), QStringLiteral("2.50 mm"), QStringLiteral("cut"));
    m_chosen << m_folder + QStringLiteral("/Boxed");
    int width = 0;
    QString text;
    QTimer answer;
    // The box runs its own event loop inside saveLibraryAs, and the timer keeps firing in it. It
    // passes over ticks at which no visible message box is up, then measures it and clicks its
    // first button so that the save call can return.
    connect(&answer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        width = box->width();
        text = box->text();
        box->buttons().value(0)->click();
    });
    answer.start(10);
    w->saveLibraryAs();
    QCOMPARE(text, QCoreApplication::translate("MaterialDepotWidget", "保存成功！"));
    QVERIFY2(width >= 500, qPrintable(QString::number(width)));
}

// A material made with no library open was lost on quit without a question.
void TestMaterialDepotWidget::unboundTreeIsAskedAboutBeforeQuitting()
{
    auto w = window();
    // A true result means that the caller may go on with quitting.
    QVERIFY(w->maybeSave()); // nothing made: no question
    QVERIFY(m_questions.isEmpty());
    w->CreateFromLayerBtn->click();
    enter(*w, QStringLiteral("Steel"), QStringLiteral("1.00 mm"), QStringLiteral("mark"));

    m_answer = 2; // "取消": the quit stops
    QVERIFY(!w->maybeSave());
    QCOMPARE(m_questions.size(), 1);
    QCOMPARE(m_questions.last().first(), QStringLiteral("保存更改"));
    m_answer = 0; // "保存", then no file chosen: the quit stops too
    // Saving needs a file name, and m_chosen is empty here, so the save does not happen and must
    // not count as done.
    QVERIFY(!w->maybeSave());
    QVERIFY(w->isDirty());

    m_chosen << m_folder + QStringLiteral("/Kept");
    // The same answer with a name: the tree is written, bound to the new file and added to the
    // list.
    QVERIFY(w->maybeSave());
    const QString kept = m_folder + QStringLiteral("/Kept.cot");
    QCOMPARE(leavesInFile(kept), QStringList{"Steel/1.00 mm/mark"});
    QCOMPARE(w->currentLibraryPath(), kept);
    QVERIFY(MaterialLibrary::readLibraryList().contains(kept));

    // Bound to a library, every change is written at once: no question.
    const qsizetype asked = m_questions.size();
    enter(*w, QStringLiteral("Steel"), QStringLiteral("2.00 mm"), QStringLiteral("cut"));
    QVERIFY(w->maybeSave());
    QCOMPARE(m_questions.size(), asked);

    // "丢弃" lets the quit go on.
    auto other = window();
    other->CreateFromLayerBtn->click();
    enter(*other, QStringLiteral("Oak"), QStringLiteral("4.00 mm"), QStringLiteral("cut"));
    m_answer = 1;
    QVERIFY(other->maybeSave());
    QCOMPARE(m_questions.size(), asked + 1);
}

void TestMaterialDepotWidget::failedMergeWriteKeepsTheDialogOpen()
{
    MergeDepotWidget dialog;
    QStringList messages;
    dialog.messageSink = [&messages](const QString &text) { messages << text; };
    const QString target = m_folder + QStringLiteral("/merged");
    dialog.fileChooser = [&target](const QString &, const QString &) { return target; };
    QList<MergeItem> many;
    // 300 entries make a file far larger than the 256 bytes allowed below, so the write cannot
    // complete.
    for (int i = 0; i < 300; ++i)
        many << MergeItem::make(QStringLiteral("M%1").arg(i), "T", "d", CuttingParams({{"Speed", i}}));
    dialog.setData(many, {});
    dialog.show();
    {
        FileSizeLimit limit(256);
        QVERIFY(limit.active());
        dialog.saveBtn->click();
    }
    QCOMPARE(messages, QStringList{QStringLiteral("保存文件失败！")});
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.getSavedFilePath().isEmpty());
    QVERIFY(dialog.result() != QDialog::Accepted);

    // The dialog kept its data after the failure, so a second click without the limit saves all
    // 300 entries, with ".cot" added to the name.
    dialog.saveBtn->click();
    QCOMPARE(dialog.getSavedFilePath(), target + QStringLiteral(".cot"));
    QCOMPARE(leavesInFile(dialog.getSavedFilePath()).size(), 300);
}

void TestMaterialDepotWidget::mergeLoadsTheMergedLibrary()
{
    const QString current = library(QStringLiteral("Cur"), {{"Wood", {{"T", {{"d", CuttingParams({{"Speed", 1}})}}}}}});
    const QString other = m_folder + QStringLiteral("/Other.cot");
    QVERIFY(MaterialLibrary::write(other, {{"Wood", {{"T", {{"d", CuttingParams({{"Speed", 2}})}}}}}}));
    auto w = window();
    w->comboBox_depot->setCurrentIndex(w->comboBox_depot->findText(QStringLiteral("Cur")));
    const QString merged = m_folder + QStringLiteral("/Merged.cot");
    // Used in this order: first the library to merge in, then the file for the result.
    m_chosen << other << merged;
    // Queued before the call because mergeLibrary blocks in a modal dialog. The shot fires inside
    // that dialog's event loop, picks the option and saves.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<MergeDepotWidget *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->radioButton_RenameNew->setChecked(true);
        dialog->saveBtn->click();
    });
    w->mergeLibrary();
    QCOMPARE(m_messages.last(), QStringLiteral("库合并成功，并已自动加载！"));
    QCOMPARE(w->currentLibraryPath(), merged);
    // Both libraries have "Wood/T/d" with different speeds. With this option the incoming material
    // is renamed to "Wood_New", so neither entry is lost.
    QCOMPARE(leavesInModel(w->treeModel()), (QStringList{"Wood/T/d", "Wood_New/T/d"}));
    QCOMPARE(w->comboBox_depot->currentText(), QStringLiteral("Merged"));
    QCOMPARE(bytesOf(current).isEmpty(), false);
}

// "Reprendre les paramètres de l'objet" filled its button edge to edge.
void TestMaterialDepotWidget::longButtonTextsKeepRoomInTheirButtons()
{
    // The text keeps some room on both sides of it (it filled the button edge to edge).
    const auto roomAround = [](QPushButton *b) {
        // Half of what the text leaves free inside the button, that is the margin on one side. A
        // text wider than the button gives a negative number.
        return (b->contentsRect().width() - b->fontMetrics().horizontalAdvance(b->text())) / 2;
    };
    auto w = window();
    w->ObjectParameterImportBtn->setText(QStringLiteral("Reprendre les paramètres de l'objet"));
    // The button is hidden while no shape is selected, so it is shown by hand to take part in the
    // layout.
    w->ObjectParameterImportBtn->show();
    w->show();
    // The smallest size the layout allows is the tightest case for the text.
    w->resize(w->minimumSizeHint());
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QVERIFY2(roomAround(w->ObjectParameterImportBtn) >= 6, qPrintable(QString::number(roomAround(w->ObjectParameterImportBtn))));
}

VARNEX_TEST_MAIN(TestMaterialDepotWidget)
#include "tst_materialdepotwidget.moc"
