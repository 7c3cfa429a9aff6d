/*
 * Checks CuttingLayerWidget against real layer files: each test writes ini files into the layer
 * folder, builds the widget, acts on its table, controls or buttons, and compares both the screen
 * and the files read back. The folder is shared by the tests, so init empties it first and cleanup
 * destroys the widget. Files have to exist before make(), because the tests expect the rows right
 * after construction. User messages arrive in m_messages through the widget's messageSink instead
 * of being shown.
 */
#include "CommonPropertyBar/LayerFile.h"
#include "DecimalInput.h"
#include "GeneralWidget/CuttingLayerWidget.h"
#include "LaserTool/MaterialTest/CuttingSettingsWidget.h"
#include "LayerIni.h"
#include "TestEnvironment.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QJsonObject>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

namespace {
// The file's base name is the layer name shown in column 0, so tests use one string both to write
// a file and to find its row.
QString layerPath(const QString &name)
{
    return LayerFile::folder() + QLatin1Char('/') + name + QStringLiteral(".ini");
}

// Dereferences each item without a check, so it relies on the widget having put an item into every
// cell of the column. The texts come back in screen order, which lets one comparison check the
// content and the sorting together.
QStringList column(const QTableWidget *t, int c)
{
    QStringList texts;
    for (int r = 0; r < t->rowCount(); ++r)
        texts << t->item(r, c)->text();
    return texts;
}

QStringList row(const QTableWidget *t, int r)
{
    QStringList texts;
    for (int c = 0; c < t->columnCount(); ++c)
        texts << t->item(r, c)->text();
    return texts;
}

const QStringList kSixKeys{"Source", "CodingSpeed", "NumberMachining", "PowerSpeed", "PulseWidth", "Frequence"};
} // namespace

class TestCuttingLayerWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rowsFollowSerialNumbers();
    void colourCellTextFollowsBrightness_data();
    void colourCellTextFollowsBrightness();
    void missingFolderLeavesTheTable();
    void selectingRowFillsControlsFromItsFile_data();
    void selectingRowFillsControlsFromItsFile();
    void controlEditWritesTheSixKeys();
    void controlEditOfVanishedFileCreatesNothing();
    void copyThenPasteIntoTwoLayers();
    void pasteBeforeCopyWritesNothing();
    void deleteRemovesRowAndFile();
    void upAndDownMoveRowsOnScreenOnly();
    void intakeWritesTheMaterialSet_data();
    void intakeWritesTheMaterialSet();
    void intakeWithoutSelectionTouchesNoFile();
    void doubleClickEditsTheLayerInTheEditor();
    void wheelStopsAtTheEndsOfTheList();
    void arrowPropertiesFollowTheBounds();

private:
    // Has to run before table(), child(), rowOf() or select(), which all go through m_w. The
    // returned pointer is not owning; m_w keeps the widget.
    CuttingLayerWidget *make();
    // Looked up by object name on each call, so it stays right after make() has replaced the
    // widget. Renaming the object in the widget's form would make this return null.
    QTableWidget *table() const { return m_w->findChild<QTableWidget *>(QStringLiteral("tableWidget")); }
    // Yields null when no descendant has both this type and this object name. Callers use the
    // result unchecked, so a wrong name crashes the test instead of failing a comparison.
    template<typename T>
    T *child(const char *name) const
    {
        return m_w->findChild<T *>(QLatin1String(name));
    }
    // Searches the names as they stand on screen now, so the result follows moved, deleted and
    // reloaded rows. An absent name gives -1, and the search is case sensitive.
    int rowOf(const QString &name) const { return column(table(), 0).indexOf(name); }
    void select(const QString &name) { table()->selectRow(rowOf(name)); }

    std::unique_ptr<CuttingLayerWidget> m_w;
    // Texts from messageSink in order of arrival, emptied by init, so a test can compare the whole
    // list and thereby notice an extra message too.
    QStringList m_messages;
};

void TestCuttingLayerWidget::initTestCase()
{
    // A QSKIP in initTestCase makes Qt Test skip all test functions of the class, so a machine
    // without Python reports skips rather than a row of failures from writeLayerIni and
    // readLayerIni.
    if (!havePython())
        QSKIP("python3 writes and reads the layer files of these tests");
}

void TestCuttingLayerWidget::init()
{
    // Removing the folder first also drops files left by a previous test, which would otherwise
    // show up as extra rows. ensureFolder then has to recreate it before a layer can be written.
    QDir(LayerFile::folder()).removeRecursively();
    QVERIFY(LayerFile::ensureFolder());
    m_messages.clear();
}

void TestCuttingLayerWidget::cleanup()
{
    // Destroys the widget before the next init removes the folder, so no live widget is left
    // looking at files that vanish.
    m_w.reset();
}

CuttingLayerWidget *TestCuttingLayerWidget::make()
{
    // A second call within one test builds a fresh widget that reads the folder again; the new one
    // is constructed before the old one is destroyed. The sink is attached after construction, so
    // a message sent from the constructor would not land in m_messages.
    m_w = std::make_unique<CuttingLayerWidget>();
    m_w->messageSink = [this](const QString &text) { m_messages << text; };
    return m_w.get();
}

void TestCuttingLayerWidget::rowsFollowSerialNumbers()
{
    QVERIFY(writeLayerIni(layerPath("Steel"), {{"SerialNumber", 5}, {"CodingSpeed", 3600}, {"PowerSpeed", 25},
                                               {"Type", 1}, {"Source", 2}, {"NumberMachining", 1200},
                                               {"Color", "#ff00ff00"}}));
    // Holds nothing but a serial number, which shows the table's fallbacks: line type, 0 / 0 for
    // speed and power, one pass and the source text of code 1. The edit controls fall back
    // differently, to 3600 and 25, as the "defaults" row of the selection test shows.
    QVERIFY(writeLayerIni(layerPath("Bare"), {{"SerialNumber", 0}}));
    // Code 6 has no entry in the source list, and the cell shows the same text as code 1. The
    // speed 12345.6 is rounded to a whole number and grouped, giving "12,346".
    QVERIFY(writeLayerIni(layerPath("Odd source"), {{"SerialNumber", 3}, {"Source", 6}, {"CodingSpeed", "12345.6"}}));
    // Of two files with one serial number, the name sorting later ignoring case wins.
    QVERIFY(writeLayerIni(layerPath("alpha"), {{"SerialNumber", 7}, {"Source", 3}}));
    // The capital letter matters: in a case-sensitive order "Beta" sorts before "alpha", and alpha
    // would be the row that stays.
    QVERIFY(writeLayerIni(layerPath("Beta"), {{"SerialNumber", 7}, {"Source", 7}}));
    // Foreign files of the folder are no rows.
    QVERIFY(writeLayerIni(layerPath("AdvParam"), {{"MARK_SPEED", 3}}));
    // Both foreign files carry serial number 4, which no layer uses, so accepting either would add
    // a visible row between 3 and 5. The second differs from a layer file in the upper case of its
    // extension.
    QVERIFY(writeLayerIni(LayerFile::folder() + "/notes.txt", {{"SerialNumber", 4}}));
    QVERIFY(writeLayerIni(LayerFile::folder() + "/Glass.INI", {{"SerialNumber", 4}}));
    make();
    QTableWidget *t = table();
    QCOMPARE(t->columnCount(), 6);
    // Seven files were written and four rows remain, ordered by the serial numbers 0, 3, 5 and 7
    // and not by name.
    QCOMPARE(column(t, 0), (QStringList{"Bare", "Odd source", "Steel", "Beta"}));
    QCOMPARE(row(t, 0), (QStringList{"Bare", "0", "线条", "0 / 0", "1", "红外调Q"}));
    QCOMPARE(row(t, 1), (QStringList{"Odd source", "3", "线条", "12,346 / 0", "1", "红外调Q"}));
    QCOMPARE(row(t, 2), (QStringList{"Steel", "5", "填充", "3,600 / 25", "1,200", "红外MOPA"}));
    QCOMPARE(row(t, 3), (QStringList{"Beta", "7", "线条", "0 / 0", "1", "UV1(紫外)"}));
    // Bare has no Color key, so its cell is black, and the brightness rule then picks white text.
    QCOMPARE(t->item(0, 1)->background().color(), QColor(Qt::black));
    QCOMPARE(t->item(0, 1)->foreground().color(), QColor(Qt::white));
    QCOMPARE(t->item(2, 1)->background().color(), QColor(0, 255, 0));
    QCOMPARE(t->item(2, 1)->foreground().color(), QColor(Qt::black));
    QVERIFY(t->item(2, 0)->flags() & Qt::ItemIsEnabled);
    QVERIFY(!(t->item(2, 0)->flags() & Qt::ItemIsEditable));
    QCOMPARE(t->item(2, 3)->textAlignment(), int(Qt::AlignCenter));
    QVERIFY(m_w->currentLayerName().isEmpty());
    QVERIFY(!child<QGroupBox>("groupBox")->isEnabled());
    // The source list, in its order with the codes as data.
    auto *box = child<QComboBox>("comboBox_source");
    QStringList texts;
    QList<int> codes;
    for (int i = 0; i < box->count(); ++i) {
        texts << box->itemText(i);
        codes << box->itemData(i).toInt();
    }
    // The list position is not the code: CO₂ with code 3 stands at position 2 and MOPA with code 2
    // at position 3. Code that needs a source has to go through the item data, as with findData(3)
    // in the edit test.
    QCOMPARE(texts, (QStringList{"蓝光", "红外调Q", "CO₂(二氧化碳)", "MOPA", "UV(紫外)", "光源5", "UV1(紫外)"}));
    QCOMPARE(codes, (QList<int>{0, 1, 3, 2, 4, 5, 7}));
    // Where "," is the decimal point a group mark would turn 3,600 into 3.6: the digits stand alone.
    DecimalInput::setLanguage(6);
    // The language is a global setting of DecimalInput. The guard puts 0 back even when a QCOMPARE
    // below returns early, so later tests still get the grouped texts they expect.
    const auto chinese = qScopeGuard([] { DecimalInput::setLanguage(0); });
    make();
    QCOMPARE(row(table(), 2).mid(3, 2), (QStringList{"3600 / 25", "1200"}));
}

// The rule weighs the channels as 299*R + 587*G + 114*B and turns to black text from 128000 up.
// Pure green gives 587*255 = 149685 and black text, pure blue 114*255 = 29070 and white. The grey
// 127 gives 127000, one step under the limit. A text that is no colour counts as black.
void TestCuttingLayerWidget::colourCellTextFollowsBrightness_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    QTest::newRow("green is light") << "#ff00ff00" << QColor(0, 255, 0) << QColor(Qt::black);
    QTest::newRow("blue is dark") << "#ff0000ff" << QColor(0, 0, 255) << QColor(Qt::white);
    // 299*128 + 587*128 + 114*128 = 128000: not below the threshold.
    QTest::newRow("threshold") << "#808080" << QColor(128, 128, 128) << QColor(Qt::black);
    QTest::newRow("just below") << "#7f7f7f" << QColor(127, 127, 127) << QColor(Qt::white);
    QTest::newRow("colour name") << "yellow" << QColor(255, 255, 0) << QColor(Qt::black);
    QTest::newRow("no colour") << "greenish" << QColor(Qt::black) << QColor(Qt::white);
}

void TestCuttingLayerWidget::colourCellTextFollowsBrightness()
{
    QFETCH(QString, stored);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    QVERIFY(writeLayerIni(layerPath("Pen"), {{"SerialNumber", 1}, {"Color", stored}}));
    // A second row is needed so the selection can move away from Pen; its serial number 2 keeps
    // Pen at row 0.
    QVERIFY(writeLayerIni(layerPath("Other"), {{"SerialNumber", 2}}));
    make();
    // rgb() compares the 8-bit channels and leaves out alpha and the way the colour was specified,
    // which a plain QColor comparison would include.
    QCOMPARE(table()->item(0, 1)->background().color().rgb(), background.rgb());
    QCOMPARE(table()->item(0, 1)->foreground().color(), text);
    // Selected rows show white text; leaving the selection brings back the brightness rule.
    table()->selectRow(0);
    QCOMPARE(table()->item(0, 1)->foreground().color(), QColor(Qt::white));
    QCOMPARE(table()->item(0, 2)->foreground().color(), QColor(Qt::white));
    table()->selectRow(1);
    QCOMPARE(table()->item(0, 1)->foreground().color(), text);
    QCOMPARE(table()->item(0, 2)->foreground().color(), QColor(Qt::black));
}

void TestCuttingLayerWidget::missingFolderLeavesTheTable()
{
    QVERIFY(writeLayerIni(layerPath("Steel"), {{"SerialNumber", 1}}));
    make();
    // Removed only after make(), so the table already holds a row. The reload then has no folder
    // to read and must leave that row standing instead of emptying the table.
    QVERIFY(QDir(LayerFile::folder()).removeRecursively());
    m_w->loadLayerDataToTable();
    QCOMPARE(column(table(), 0), QStringList{"Steel"});
}

void TestCuttingLayerWidget::selectingRowFillsControlsFromItsFile_data()
{
    // "file" is what the layer file holds besides its serial number; the other columns are what
    // the controls must show after the row is selected.
    QTest::addColumn<QVariantMap>("file");
    QTest::addColumn<int>("source");
    QTest::addColumn<double>("speed");
    QTest::addColumn<int>("passes");
    QTest::addColumn<double>("power");
    QTest::addColumn<int>("pulse");
    QTest::addColumn<double>("frequency");
    QTest::newRow("defaults") << QVariantMap{} << 1 << 3600.0 << 1 << 25.0 << 100 << 30.0;
    QTest::newRow("values") << QVariantMap{{"Source", 4}, {"CodingSpeed", "800.5"}, {"NumberMachining", 3},
                                           {"PowerSpeed", 62.25}, {"PulseWidth", 250}, {"Frequence", 80}}
                            << 4 << 800.5 << 3 << 62.25 << 250 << 80.0;
    // Layer editors write the pulse width as text of a real.
    QTest::newRow("real pulse width rounds") << QVariantMap{{"PulseWidth", "12.5"}} << 1 << 3600.0 << 1 << 25.0
                                             << 13 << 30.0;
    // Each value lies outside its control's range and lands on the nearest bound: 0.5 becomes 1.2,
    // 5000 passes become 999, power 150 becomes 100, pulse 0 becomes 1 and frequency 9000 becomes
    // 5000.
    QTest::newRow("clamped") << QVariantMap{{"CodingSpeed", 0.5}, {"NumberMachining", 5000}, {"PowerSpeed", 150},
                                            {"PulseWidth", 0}, {"Frequence", 9000}}
                             << 1 << 1.2 << 999 << 100.0 << 1 << 5000.0;
    QTest::newRow("unreadable") << QVariantMap{{"Source", "blue"}, {"CodingSpeed", "nan"}, {"NumberMachining", "abc"},
                                               {"PowerSpeed", "1e400"}, {"PulseWidth", "x"}, {"Frequence", ""}}
                                << 1 << 3600.0 << 1 << 25.0 << 100 << 30.0;
    // A code with no list entry leaves the list where it was (the previous row's MOPA).
    QTest::newRow("unlisted source") << QVariantMap{{"Source", 6}} << 2 << 3600.0 << 1 << 25.0 << 100 << 30.0;
}

void TestCuttingLayerWidget::selectingRowFillsControlsFromItsFile()
{
    QFETCH(QVariantMap, file);
    QFETCH(int, source);
    QFETCH(double, speed);
    QFETCH(int, passes);
    QFETCH(double, power);
    QFETCH(int, pulse);
    QFETCH(double, frequency);
    // Selected first with source 2 and speed 7000, neither of them a default, so a control that is
    // not refilled for the second layer would still show these values and fail the comparison.
    QVERIFY(writeLayerIni(layerPath("First"), {{"SerialNumber", 1}, {"Source", 2}, {"CodingSpeed", 7000}}));
    // Added here so that the data rows hold just the keys under test; the 2 places this layer
    // after First.
    file.insert("SerialNumber", 2);
    QVERIFY(writeLayerIni(layerPath("Second"), file));
    make();
    select("First");
    QCOMPARE(m_w->currentLayerName(), QStringLiteral("First"));
    QVERIFY(child<QGroupBox>("groupBox")->isEnabled());
    // Read before the selection changes, because filling the controls changes their values and
    // must not trigger the write that a user's edit does. In the "clamped" row such a write would
    // show, as the controls differ from the file.
    const QJsonObject before = readLayerIni(layerPath("Second"));
    select("Second");
    QCOMPARE(m_w->currentLayerName(), QStringLiteral("Second"));
    QCOMPARE(child<QComboBox>("comboBox_source")->currentData().toInt(), source);
    QCOMPARE(child<QDoubleSpinBox>("doubleSpinBox_speed")->value(), speed);
    QCOMPARE(child<QSpinBox>("spinBox_markTimes")->value(), passes);
    QCOMPARE(child<QDoubleSpinBox>("doubleSpinBox_power")->value(), power);
    QCOMPARE(child<QSpinBox>("spinBox_pulse")->value(), pulse);
    QCOMPARE(child<QDoubleSpinBox>("doubleSpinBox_frequence")->value(), frequency);
    // Showing a layer writes nothing back.
    QCOMPARE(readLayerIni(layerPath("Second")), before);

    // The first edit writes what the controls show, clamped values included.
    child<QDoubleSpinBox>("doubleSpinBox_power")->setValue(power == 50 ? 51 : 50);
    // setValue with an unchanged value emits no valueChanged, so the edit above picks 51 if the
    // control already shows 50. One edit writes all the controls: in the "unlisted source" row the
    // file's 6 becomes 2, the code the list still shows.
    const QJsonObject after = readLayerIni(layerPath("Second"));
    QCOMPARE(after.value("Source").toString().toInt(), source);
    QCOMPARE(after.value("CodingSpeed").toString().toDouble(), speed);
    QCOMPARE(after.value("NumberMachining").toString().toInt(), passes);
    QCOMPARE(after.value("PulseWidth").toString(), QString::number(pulse));
    QCOMPARE(after.value("Frequence").toString().toDouble(), frequency);
}

void TestCuttingLayerWidget::controlEditWritesTheSixKeys()
{
    QVERIFY(writeLayerIni(layerPath("Steel"), {{"SerialNumber", 1}, {"Type", 1}, {"FillSpace", "0.07"},
                                               {"Color", "#ff123456"}}));
    make();
    select("Steel");
    // Goes through the item data because code 3 sits at index 2. Each of the six edits here causes
    // a write of its own, and the file is read once after the last one.
    child<QComboBox>("comboBox_source")->setCurrentIndex(child<QComboBox>("comboBox_source")->findData(3));
    child<QDoubleSpinBox>("doubleSpinBox_speed")->setValue(12000);
    child<QSpinBox>("spinBox_markTimes")->setValue(4);
    child<QDoubleSpinBox>("doubleSpinBox_power")->setValue(37.5);
    child<QSpinBox>("spinBox_pulse")->setValue(120);
    child<QDoubleSpinBox>("doubleSpinBox_frequence")->setValue(45);
    const QJsonObject keys = readLayerIni(layerPath("Steel"));
    QCOMPARE(keys.value("Source").toString(), QStringLiteral("3"));
    QCOMPARE(keys.value("CodingSpeed").toString(), QStringLiteral("12000"));
    QCOMPARE(keys.value("NumberMachining").toString(), QStringLiteral("4"));
    QCOMPARE(keys.value("PowerSpeed").toString(), QStringLiteral("37.5"));
    QCOMPARE(keys.value("PulseWidth").toString(), QStringLiteral("120"));
    QCOMPARE(keys.value("Frequence").toString(), QStringLiteral("45"));
    // Keys the table does not edit stay as they were.
    QCOMPARE(keys.value("FillSpace").toString(), QStringLiteral("0.07"));
    QCOMPARE(keys.value("SerialNumber").toString(), QStringLiteral("1"));
    QCOMPARE(keys.value("Color").toString(), QStringLiteral("#ff123456"));
    // The edited row is updated along with the file. Power 37.5 is rounded to 38 in the cell while
    // the file keeps 37.5, and the type text still follows the untouched Type key.
    QCOMPARE(row(table(), 0), (QStringList{"Steel", "1", "填充", "12,000 / 38", "4", "CO₂(二氧化碳)"}));
}

void TestCuttingLayerWidget::controlEditOfVanishedFileCreatesNothing()
{
    QVERIFY(writeLayerIni(layerPath("Steel"), {{"SerialNumber", 1}}));
    make();
    select("Steel");
    // Kept for the comparison at the end: an edit that could not be saved must not appear in the
    // table either.
    const QStringList cells = row(table(), 0);
    QVERIFY(QFile::remove(layerPath("Steel")));
    // Has to be set before the edit, since it applies to messages that come afterwards. It also
    // acts as a check: Qt Test fails the test function if the expected warning never arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("文件不存在，无法保存"));
    child<QDoubleSpinBox>("doubleSpinBox_speed")->setValue(9000);
    QVERIFY(!QFile::exists(layerPath("Steel")));
    QCOMPARE(row(table(), 0), cells);
}

void TestCuttingLayerWidget::copyThenPasteIntoTwoLayers()
{
    // Nearly every value differs from the fallbacks seen elsewhere, so a key missed by copy or
    // paste shows. SerialNumber and Color belong to the layer itself, and Unrelated stands for a
    // key the widget does not know.
    const QVariantMap source{{"SerialNumber", 1},      {"Color", "#ffff0000"},   {"Type", 1},
                             {"CodingSpeed", 4500},    {"PowerSpeed", "55.5"},   {"NumberMachining", 6},
                             {"Source", 4},            {"Frequence", 70},        {"PulseWidth", "12.5"},
                             {"LightDelay", 100},      {"CloseLight", 110},      {"SprayCodeDelay", 120},
                             {"CornerDelay", 130},     {"AxisSpeed", 140},       {"HitTimeDelay", 10},
                             {"IncisionOffset", -0.5}, {"EnableFill", "true"},   {"OutLine", "false"},
                             {"FillType", 0},          {"FillSpace", 0.08},      {"FillAngle", 45},
                             {"Indentation", 0.1},     {"FillMode", 3},          {"Unrelated", "keep"}};
    QVERIFY(writeLayerIni(layerPath("Source layer"), source));
    QVERIFY(writeLayerIni(layerPath("Target A"), {{"SerialNumber", 2}, {"Color", "#ff0000ff"}}));
    QVERIFY(writeLayerIni(layerPath("Target B"), {{"SerialNumber", 3}, {"Unrelated", "mine"}}));
    make();
    select("Source layer");
    child<QPushButton>("copyBtn")->click();
    QVERIFY(m_w->hasCopiedData());
    const QJsonObject copied = readLayerIni(layerPath("Source layer"));
    // Copying once and pasting twice shows that a paste does not use up the copied data and that
    // selecting another layer does not replace it.
    for (const QString &target : {QStringLiteral("Target A"), QStringLiteral("Target B")}) {
        select(target);
        child<QPushButton>("pasteBtn")->click();
        const QJsonObject keys = readLayerIni(layerPath(target));
        for (auto it = copied.begin(); it != copied.end(); ++it) {
            // These three must not travel with a paste; what the targets hold for them is checked
            // after the loop.
            if (it.key() == "SerialNumber" || it.key() == "Color" || it.key() == "Unrelated")
                continue;
            QCOMPARE(keys.value(it.key()).toString(), it.value().toString());
        }
        // Column 2 onwards, since name and serial number stay the target's own. Power 55.5 shows
        // as 56.
        QCOMPARE(row(table(), rowOf(target)).mid(2), (QStringList{"填充", "4,500 / 56", "6", "UV(紫外)"}));
        // The file receives the text "12.5" unchanged, as the loop above checked, while the
        // whole-number control shows it rounded to 13. Refilling the controls after a paste
        // therefore must not write back, or the file would hold 13.
        QCOMPARE(child<QSpinBox>("spinBox_pulse")->value(), 13);
    }
    const QJsonObject a = readLayerIni(layerPath("Target A"));
    const QJsonObject b = readLayerIni(layerPath("Target B"));
    QCOMPARE(a.value("SerialNumber").toString(), QStringLiteral("2"));
    QCOMPARE(a.value("Color").toString(), QStringLiteral("#ff0000ff"));
    QCOMPARE(b.value("SerialNumber").toString(), QStringLiteral("3"));
    // Target B had no Color key, so the paste must not add one, neither from the source layer nor
    // as a default.
    QVERIFY(!b.contains("Color"));
    QCOMPARE(b.value("Unrelated").toString(), QStringLiteral("mine"));
    QCOMPARE(table()->item(rowOf("Target A"), 1)->text(), QStringLiteral("2"));
}

void TestCuttingLayerWidget::pasteBeforeCopyWritesNothing()
{
    QVERIFY(writeLayerIni(layerPath("Empty"), {{"SerialNumber", 1}}));
    QVERIFY(writeLayerIni(layerPath("Target"), {{"SerialNumber", 2}}));
    make();
    select("Target");
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("没有可粘贴的数据"));
    child<QPushButton>("pasteBtn")->click();
    // A paste without copied data must not fill in defaults, so the file still has its one key.
    QCOMPARE(readLayerIni(layerPath("Target")).keys(), QStringList{"SerialNumber"});
    // A layer holding none of the copied keys leaves the clipboard empty.
    select("Empty");
    child<QPushButton>("copyBtn")->click();
    QVERIFY(!m_w->hasCopiedData());
}

void TestCuttingLayerWidget::deleteRemovesRowAndFile()
{
    QVERIFY(writeLayerIni(layerPath("One"), {{"SerialNumber", 1}}));
    QVERIFY(writeLayerIni(layerPath("Two"), {{"SerialNumber", 2}}));
    QVERIFY(writeLayerIni(layerPath("Three"), {{"SerialNumber", 3}}));
    make();
    child<QPushButton>("deleteBtn")->click(); // nothing selected: nothing happens
    QCOMPARE(table()->rowCount(), 3);
    select("Two");
    child<QPushButton>("deleteBtn")->click();
    QCOMPARE(column(table(), 0), (QStringList{"One", "Three"}));
    QVERIFY(!QFile::exists(layerPath("Two")));
    // After a delete no layer is current, although other rows remain. The disabled group box keeps
    // edits from going to a layer that the user did not choose.
    QVERIFY(m_w->currentLayerName().isEmpty());
    QVERIFY(!child<QGroupBox>("groupBox")->isEnabled());
    // The row goes even when its file is already gone; the others' serial numbers stay.
    select("Three");
    QVERIFY(QFile::remove(layerPath("Three")));
    child<QPushButton>("deleteBtn")->click();
    QCOMPARE(column(table(), 0), QStringList{"One"});
    QCOMPARE(readLayerIni(layerPath("One")).value("SerialNumber").toString(), QStringLiteral("1"));
}

void TestCuttingLayerWidget::upAndDownMoveRowsOnScreenOnly()
{
    for (int i = 1; i <= 3; ++i)
        QVERIFY(writeLayerIni(layerPath(QStringLiteral("L%1").arg(i)), {{"SerialNumber", i}, {"CodingSpeed", i * 1000}}));
    make();
    // The file list and the content of L1 are taken before the moves, because moving a row must
    // neither rename a file nor renumber a serial number.
    const QStringList files = QDir(LayerFile::folder()).entryList(QDir::Files);
    const QJsonObject before = readLayerIni(layerPath("L1"));
    table()->selectRow(0);
    // Row 0 has nothing above it, so the order stays L1, L2, L3; the second down click at the last
    // row is the same case at the other end.
    child<QPushButton>("upBtn")->click();
    QCOMPARE(column(table(), 0), (QStringList{"L1", "L2", "L3"}));
    child<QPushButton>("downBtn")->click();
    QCOMPARE(column(table(), 0), (QStringList{"L2", "L1", "L3"}));
    // The selection travels with the moved layer: L1 is now at row 1 and is still current, so
    // name, speed control and white text have to follow it instead of staying with row 0.
    QCOMPARE(table()->currentRow(), 1);
    QCOMPARE(m_w->currentLayerName(), QStringLiteral("L1"));
    QCOMPARE(child<QDoubleSpinBox>("doubleSpinBox_speed")->value(), 1000.0);
    QCOMPARE(table()->item(1, 0)->foreground().color(), QColor(Qt::white));
    QCOMPARE(table()->item(0, 0)->foreground().color(), QColor(Qt::black));
    child<QPushButton>("downBtn")->click();
    child<QPushButton>("downBtn")->click(); // last row: nothing
    QCOMPARE(column(table(), 0), (QStringList{"L2", "L3", "L1"}));
    child<QPushButton>("upBtn")->click();
    QCOMPARE(column(table(), 0), (QStringList{"L2", "L1", "L3"}));
    // The serial number cell still says 1 although L1 is the second row. The moved texts come from
    // the layer, not from the position.
    QCOMPARE(row(table(), 1), (QStringList{"L1", "1", "线条", "1,000 / 0", "1", "红外调Q"}));
    QCOMPARE(QDir(LayerFile::folder()).entryList(QDir::Files), files);
    QCOMPARE(readLayerIni(layerPath("L1")), before);
    // Rebuilding from the files brings back the serial number order, which shows that the moves
    // were never stored.
    m_w->loadLayerDataToTable();
    QCOMPARE(column(table(), 0), (QStringList{"L1", "L2", "L3"}));
}

void TestCuttingLayerWidget::intakeWritesTheMaterialSet_data()
{
    // "received" is the incoming parameter set, "written" the keys to look for in the file
    // afterwards. The latter lists only what a row is about; other keys may be written too.
    QTest::addColumn<QVariantMap>("received");
    QTest::addColumn<QVariantMap>("written");
    QTest::newRow("source 9") << QVariantMap{{"MaterialSource", 9}} << QVariantMap{{"Source", "1"}, {"NumberMachining", "1"}};
    QTest::newRow("source -1") << QVariantMap{{"MaterialSource", -1}} << QVariantMap{{"Source", "1"}};
    // MaterialSource uses its own numbering, not the codes of the source list: 2 is stored as 1
    // and 3 as 0. Values out of range, such as 9 and -1, are stored as 1.
    QTest::newRow("MOPA is red") << QVariantMap{{"MaterialSource", 2}} << QVariantMap{{"Source", "1"}};
    QTest::newRow("CO2 is blue") << QVariantMap{{"MaterialSource", 3}} << QVariantMap{{"Source", "0"}};
    // The pass count follows the mode. Fill mode prefers FillPassTimes and falls back to
    // LinePassTimes, so 3 alone gives 3, and 3 with 5 gives 5. Line mode takes 3 from the same
    // pair, and with neither key the count is 1.
    QTest::newRow("fill mode, line passes only") << QVariantMap{{"Mode", 1}, {"LinePassTimes", 3}}
                                                 << QVariantMap{{"Type", "1"}, {"NumberMachining", "3"}};
    QTest::newRow("fill mode, both passes") << QVariantMap{{"Mode", 1}, {"LinePassTimes", 3}, {"FillPassTimes", 5}}
                                            << QVariantMap{{"NumberMachining", "5"}};
    QTest::newRow("line mode, both passes") << QVariantMap{{"Mode", 0}, {"LinePassTimes", 3}, {"FillPassTimes", 5}}
                                            << QVariantMap{{"Type", "0"}, {"NumberMachining", "3"}};
    QTest::newRow("no pass keys") << QVariantMap{{"Speed", 2000}} << QVariantMap{{"NumberMachining", "1"}};
    // Speed, Power and Pulse are stored as CodingSpeed, PowerSpeed and PulseWidth, the rest under
    // their own names. OutLine is sent as well but is missing from the written set, because the
    // test requires that it never reaches the file.
    QTest::newRow("renamed and same-named keys")
        << QVariantMap{{"Speed", 2000.5}, {"Power", 40},        {"Frequence", 60}, {"Pulse", 150},
                       {"IncisionOffset", 0.2}, {"EnableFill", false}, {"FillType", 0}, {"FillSpace", "0.05"},
                       {"Indentation", 0.01}, {"FillMode", 2}, {"FillAngle", 30}, {"OutLine", true}}
        << QVariantMap{{"CodingSpeed", "2000.5"}, {"PowerSpeed", "40"}, {"Frequence", "60"}, {"PulseWidth", "150"},
                       {"IncisionOffset", "0.2"}, {"EnableFill", "false"}, {"FillType", "0"}, {"FillSpace", "0.05"},
                       {"Indentation", "0.01"}, {"FillMode", "2"}, {"FillAngle", "30"}};
}

void TestCuttingLayerWidget::intakeWritesTheMaterialSet()
{
    QFETCH(QVariantMap, received);
    QFETCH(QVariantMap, written);
    QVERIFY(writeLayerIni(layerPath("Other"), {{"SerialNumber", 1}}));
    // Source 7 is a listed code that no conversion here produces, so finding it again proves that
    // a set without MaterialSource leaves the stored source alone.
    QVERIFY(writeLayerIni(layerPath("Target"), {{"SerialNumber", 2}, {"Source", 7}, {"Color", "#ff00ff00"}}));
    make();
    select("Target");
    QVERIFY(m_w->receiveAndSaveAllocatedParams(received));
    const QJsonObject keys = readLayerIni(layerPath("Target"));
    for (auto it = written.cbegin(); it != written.cend(); ++it)
        QCOMPARE(keys.value(it.key()).toString(), it.value().toString());
    QVERIFY(!keys.contains("OutLine"));
    QCOMPARE(keys.value("SerialNumber").toString(), QStringLiteral("2"));
    QCOMPARE(keys.value("Color").toString(), QStringLiteral("#ff00ff00"));
    if (!received.contains("MaterialSource"))
        QCOMPARE(keys.value("Source").toString(), QStringLiteral("7"));
    // The save must not cost the user the selection: the target stays current and editable, so a
    // further set can be sent to the same layer.
    QCOMPARE(m_w->currentLayerName(), QStringLiteral("Target"));
    QCOMPARE(table()->currentRow(), rowOf("Target"));
    QVERIFY(child<QGroupBox>("groupBox")->isEnabled());
    QCOMPARE(m_messages, QStringList{"参数已成功分配到图层：Target"});
    // The unselected layer must not gain a single key.
    QVERIFY(readLayerIni(layerPath("Other")).keys() == QStringList{"SerialNumber"});
}

void TestCuttingLayerWidget::intakeWithoutSelectionTouchesNoFile()
{
    QVERIFY(writeLayerIni(layerPath("Target"), {{"SerialNumber", 2}}));
    make();
    // Refusal one: no row is selected, so there is no target, and the call reports this through
    // both its return value and the message.
    QVERIFY(!m_w->receiveAndSaveAllocatedParams({{"Speed", 5}}));
    QCOMPARE(m_messages, QStringList{"请先在图层列表中选中一个目标图层！"});
    select("Target");
    // Refusal two: the row is still selected but its file is gone. Writing anyway would recreate a
    // deleted layer with only part of its keys, so the folder has to stay empty.
    QVERIFY(QFile::remove(layerPath("Target")));
    QVERIFY(!m_w->receiveAndSaveAllocatedParams({{"Speed", 5}}));
    QCOMPARE(m_messages.last(), QStringLiteral("图层文件不存在！"));
    QVERIFY(!QFile::exists(layerPath("Target")));
    QCOMPARE(QDir(LayerFile::folder()).entryList(QDir::Files), QStringList{});
}

void TestCuttingLayerWidget::doubleClickEditsTheLayerInTheEditor()
{
    QVERIFY(writeLayerIni(layerPath("B layer"), {{"SerialNumber", 1}, {"CodingSpeed", 800}, {"Type", 0},
                                                 {"NumberMachining", 4}, {"Color", "#ff112233"}, {"LightDelay", 5}}));
    QVERIFY(writeLayerIni(layerPath("A layer"), {{"SerialNumber", 2}}));
    make();
    // Puts the screen order out of step with the serial numbers, so that a reload can be
    // recognised later by B layer returning to the top.
    table()->selectRow(1);
    child<QPushButton>("upBtn")->click(); // on-screen order only; the reload restores it
    QCOMPARE(column(table(), 0), (QStringList{"A layer", "B layer"}));

    // Cancel writes nothing.
    const QJsonObject before = readLayerIni(layerPath("B layer"));
    // The timer is armed before the double click because the emit returns only after the editor
    // has closed. The lambda runs from the event loop that the open editor spins, finds the editor
    // as a child of the widget and presses its button.
    QTimer::singleShot(0, this, [this] {
        auto *editor = m_w->findChild<CuttingSettingsWidget *>();
        QVERIFY(editor);
        editor->findChild<QDoubleSpinBox *>("doubleSpinBox_speed")->setValue(999);
        editor->findChild<QPushButton *>("CancleBtn")->click();
    });
    emit table()->doubleClicked(table()->model()->index(rowOf("B layer"), 2));
    QCOMPARE(readLayerIni(layerPath("B layer")), before);
    // The closed editor must be gone from the widget, otherwise the next findChild could return
    // the old one.
    QVERIFY(!m_w->findChild<CuttingSettingsWidget *>());

    double shownSpeed = 0;
    int shownPasses = 0;
    QTimer::singleShot(0, this, [&] {
        auto *editor = m_w->findChild<CuttingSettingsWidget *>();
        QVERIFY(editor);
        // Read before the edits below, so these two hold what the editor loaded from the file:
        // speed 800 and 4 passes.
        shownSpeed = editor->getSpeed(0);
        shownPasses = editor->getPassTimes(0);
        editor->findChild<QDoubleSpinBox *>("doubleSpinBox_speed")->setValue(2500);
        // Switching to fill means the pass count is taken from the fill control, so
        // NumberMachining becomes 2 although the editor opened with 4 line passes.
        editor->findChild<QComboBox *>("comboBox_type")->setCurrentIndex(1);
        editor->findChild<QSpinBox *>("spinBox_fillTimes")->setValue(2);
        editor->findChild<QPushButton *>("OKBtn")->click();
    });
    emit table()->doubleClicked(table()->model()->index(rowOf("B layer"), 0));
    QCOMPARE(shownSpeed, 800.0);
    QCOMPARE(shownPasses, 4);
    const QJsonObject keys = readLayerIni(layerPath("B layer"));
    QCOMPARE(keys.value("CodingSpeed").toString(), QStringLiteral("2500"));
    QCOMPARE(keys.value("Type").toString(), QStringLiteral("1"));
    QCOMPARE(keys.value("NumberMachining").toString(), QStringLiteral("2"));
    // The editor shares the file with other settings, so keys such as LightDelay and Color must
    // survive its save.
    QCOMPARE(keys.value("LightDelay").toString(), QStringLiteral("5"));
    QCOMPARE(keys.value("Color").toString(), QStringLiteral("#ff112233"));
    QCOMPARE(column(table(), 0), (QStringList{"B layer", "A layer"}));
    // The file had no PowerSpeed at first; the 25 in the cell shows that OK stores the editor's
    // other values too, not just the edited ones.
    QCOMPARE(row(table(), 0).mid(2), (QStringList{"填充", "2,500 / 25", "2", "红外调Q"}));
    // Accepting the editor reloads the table, and the reload leaves no layer selected.
    QVERIFY(m_w->currentLayerName().isEmpty());

    // A vanished file opens no editor.
    QVERIFY(QFile::remove(layerPath("A layer")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("图层文件不存在"));
    // The row is still on screen, so the double click reaches the widget. No timer is armed here:
    // an editor opening by mistake would wait for a button nobody presses.
    emit table()->doubleClicked(table()->model()->index(rowOf("A layer"), 0));
    QVERIFY(!QFile::exists(layerPath("A layer")));
}

void TestCuttingLayerWidget::wheelStopsAtTheEndsOfTheList()
{
    // Forty rows are more than the table can show, which gives it a scroll range. The number is
    // padded to two digits, as in "Layer 07".
    for (int i = 0; i < 40; ++i)
        QVERIFY(writeLayerIni(layerPath(QStringLiteral("Layer %1").arg(i, 2, 10, QLatin1Char('0'))), {{"SerialNumber", i}}));
    QScrollArea outer;
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    m_w = std::make_unique<CuttingLayerWidget>();
    m_w->setMinimumHeight(400);
    // Adding the panel to the layout makes it a child of content, which the scroll area deletes.
    // The guard is declared after outer and so runs before it is destroyed, taking the panel out
    // again; without it the panel would be deleted twice, once there and once by m_w.
    layout->addWidget(m_w.get());
    // The panel is owned by the fixture, not by the scroll area, however the test ends.
    const auto release = qScopeGuard([this] { m_w->setParent(nullptr); });
    // Makes the content much taller than the 500 pixel scroll area, so the outer bar has room to
    // move and a leaked wheel event would be visible.
    layout->addSpacing(2000);
    outer.setWidget(content);
    outer.resize(500, 500);
    outer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&outer));
    QScrollBar *inner = table()->verticalScrollBar();
    QVERIFY(inner->maximum() > 0);
    // Set away from both ends, so that an escaping event could move the outer bar in either
    // direction.
    outer.verticalScrollBar()->setValue(100);

    // Sends one wheel event to the middle of the table's viewport and tells whether it was
    // accepted. A delta of 120 is one notch of a common wheel; positive rolls up, negative rolls
    // down.
    auto wheel = [&](int delta) {
        QWidget *viewport = table()->viewport();
        const QPointF pos = viewport->rect().center();
        QWheelEvent event(pos, viewport->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // An event left unaccepted climbs to the enclosing panels and scrolls them.
        return QApplication::sendEvent(viewport, &event) && event.isAccepted();
    };
    // At the top, rolling up is stopped; rolling down scrolls the list.
    QVERIFY(wheel(120));
    QCOMPARE(outer.verticalScrollBar()->value(), 100);
    QCOMPARE(inner->value(), 0);
    QVERIFY(wheel(-120));
    QVERIFY(inner->value() > 0);
    // The lower end mirrors the upper: rolling further down is accepted without moving either bar,
    // and rolling up scrolls the list again.
    inner->setValue(inner->maximum());
    QVERIFY(wheel(-120));
    QCOMPARE(outer.verticalScrollBar()->value(), 100);
    QCOMPARE(inner->value(), inner->maximum());
    QVERIFY(wheel(120));
    QVERIFY(inner->value() < inner->maximum());
    QCOMPARE(outer.verticalScrollBar()->value(), 100);
}

void TestCuttingLayerWidget::arrowPropertiesFollowTheBounds()
{
    // 999 is the upper bound of the passes control and 0 the lower bound of the power control, so
    // a single layer covers both ends.
    QVERIFY(writeLayerIni(layerPath("Max"), {{"SerialNumber", 1}, {"NumberMachining", 999}, {"PowerSpeed", 0}}));
    make();
    auto *passes = child<QSpinBox>("spinBox_markTimes");
    auto *power = child<QDoubleSpinBox>("doubleSpinBox_power");
    // Checked before a layer is selected: the passes control starts at its minimum of 1, and the
    // arrow properties must be right from the start, not just after the first change.
    QCOMPARE(passes->property("downIcon").toString(), QStringLiteral("disabled"));
    QCOMPARE(passes->property("upIcon").toString(), QStringLiteral("normal"));
    select("Max");
    QCOMPARE(passes->property("upIcon").toString(), QStringLiteral("disabled"));
    QCOMPARE(passes->property("downIcon").toString(), QStringLiteral("normal"));
    QCOMPARE(power->property("downIcon").toString(), QStringLiteral("disabled"));
    // A value between the bounds has to give the up arrow back; power then goes straight from one
    // bound to the other, which must swap both of its properties.
    passes->setValue(500);
    QCOMPARE(passes->property("upIcon").toString(), QStringLiteral("normal"));
    power->setValue(100);
    QCOMPARE(power->property("upIcon").toString(), QStringLiteral("disabled"));
    QCOMPARE(power->property("downIcon").toString(), QStringLiteral("normal"));
}

// The .moc include below is needed because the Q_OBJECT class is declared in a .cpp file; it
// brings in the generated meta-object code through which Qt Test finds the private slots.
VARNEX_TEST_MAIN(TestCuttingLayerWidget)
#include "tst_cuttinglayerwidget.moc"
