/*
 * Drives a real MaterialParWidget against a folder of ini layer files and checks that table,
 * editors, files, signals and operator messages agree. init() empties the folder before a test and
 * before each row of its data. A test then writes its fixture, calls make(), picks a row with
 * select() and acts on the widget's public controls. Fixtures come before make() because the
 * widget fills its table from the files while it is built. Results are read back from disk with
 * readLayerIni() and folderListing(), not just from the widget.
 */
#include "ProgramStyle.h"
#include "CommonPropertyBar/LayerFile.h"
#include "FileSizeLimit.h"
#include "CommonPropertyBar/MaterialParWidget.h"
#include "DecimalInput.h"
#include "CommonPropertyBar/SelectedRowItemDelegate.h"
#include "GeneralWidget/MaterialDepot/MaterialDepotWidget.h"
#include "LayerIni.h"
#include "TestEnvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTreeView>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace {
// The name goes into the path as it is, without trimming or checking. Tests can therefore build
// the exact path that a correct save should produce, and also paths of foreign files such as
// AdvParam.ini.
QString layerPath(const QString &name)
{
    return LayerFile::folder() + QLatin1Char('/') + name + QStringLiteral(".ini");
}

// Tests compare the whole list, so a stray or left-over file fails them too. Sorting is
// case-sensitive, which is why a_b_c.ini follows Deep engraving.ini in the expected lists. A
// missing folder also gives an empty list.
QStringList folderListing()
{
    return QDir(LayerFile::folder()).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}
} // namespace

// Holds one widget and the messages it raised. A slot whose name ends in _data fills the table for
// the slot of the same name, which then runs once per row with init() and cleanup() around it.
class TestMaterialParWidget : public QObject
{
    Q_OBJECT
private slots:
    // A skip in initTestCase() skips the whole class, so a machine without Python reports skipped
    // tests instead of failures in the fixture helpers.
    void initTestCase();
    void init();
    void cleanup();

    void emptyFolderShowsResetPens();
    void layerFilesFillTheirRows();
    void colourCellTextFollowsBrightness_data();
    void colourCellTextFollowsBrightness();
    void penIndexAndNameLookups_data();
    void penIndexAndNameLookups();
    void selectingDefaultPicksFirstUnnamedRow();
    void selectingRowLoadsFileOrDefaults();
    void openingOnTheCurrentRowShowsItsFile_data();
    void openingOnTheCurrentRowShowsItsFile();

    void editorDefaults();
    void pulseWidthValidator_data();
    void pulseWidthValidator();
    void fillAndOutlineKeepOneOn();
    void kerfOffsetLabel_data();
    void kerfOffsetLabel();
    void pageButtonShowsPageOfMode();
    void editsReachTheRow();
    void wholeNumberBoxesRoundATypedDecimal_data();
    void wholeNumberBoxesRoundATypedDecimal();

    void saveWritesAllKeysOfNewLayer();
    void saveUnderNewNameMovesTheFile();
    void saveRefusesNamesItMustNotWrite_data();
    void saveRefusesNamesItMustNotWrite();
    void renameThroughNameField_data();
    void renameThroughNameField();
    void colourOfLayerWithFileIsStored();
    void selectedRowKeepsPenColourUnderTranslucentHighlight();
    void penNumbersReadableUnderApplicationStyle_data();
    void penNumbersReadableUnderApplicationStyle();

    void scaleSpacesAndSizesTheForm_data();
    void scaleSpacesAndSizesTheForm();
    void intakeNamesAndPlacesTheLayerFile_data();
    void intakeNamesAndPlacesTheLayerFile();
    void intakeMapsSourceAndPassCount_data();
    void intakeMapsSourceAndPassCount();
    void intakeWithoutSelectedRowWritesNothing();
    void libraryWindowHandsAnEntryToTheSelectedLayer();
    void intakeStopsAfterNineHundredNinetyNineCandidates();
    void writeFailuresTellTheOperator_data();
    void writeFailuresTellTheOperator();

private:
    // Returns a borrowed pointer; m_w keeps ownership. The pointer is valid until cleanup() or the
    // next make().
    MaterialParWidget *make();
    // Needs make() first, since it works on m_w.
    void select(int row);

    std::unique_ptr<MaterialParWidget> m_w;
    // Texts the widget wanted to show the operator, in order. Tests compare the full list, so an
    // extra message fails as much as a missing one.
    QStringList m_messages;
};

void TestMaterialParWidget::initTestCase()
{
    if (!havePython())
        QSKIP("python3 writes and reads the layer files of these tests");
}

// Deleting and recreating the folder keeps layers of one test from landing on rows in the next.
// The messages are cleared here because the fixture object lives on through all tests.
void TestMaterialParWidget::init()
{
    QDir(LayerFile::folder()).removeRecursively();
    QVERIFY(LayerFile::ensureFolder());
    m_messages.clear();
}

// The widget goes before the next init() deletes the folder it works on, so no widget from an
// earlier test is alive while new fixtures are written.
void TestMaterialParWidget::cleanup()
{
    m_w.reset();
}

MaterialParWidget *TestMaterialParWidget::make()
{
    m_w = std::make_unique<MaterialParWidget>();
    // The sink replaces whatever the widget would do with a message, and is set after
    // construction, so a message raised inside the constructor would not be recorded.
    m_w->messageSink = [this](const QString &text) { m_messages << text; };
    return m_w.get();
}

void TestMaterialParWidget::select(int row)
{
    // Emits the click signal directly instead of sending a mouse event, so the row need not be
    // visible or scrolled into view. The emission itself moves no current cell; that is up to the
    // widget's own handler.
    emit m_w->table()->itemClicked(m_w->table()->item(row, 1));
}

void TestMaterialParWidget::emptyFolderShowsResetPens()
{
    // init() has just created the folder, so it is removed again here. The widget has to come up
    // with a full table even when there is no folder at all, and must not create it.
    QDir(LayerFile::folder()).removeRecursively();
    MaterialParWidget *w = make();
    QTableWidget *t = w->table();
    QCOMPARE(t->rowCount(), 256);
    // Reset colours of rows 0 to 15; later rows are black. Colours may repeat: row 13 equals row
    // 11 and row 14 equals row 9, so a colour does not identify a row.
    const QList<QColor> pens{{0, 0, 0},       {0, 0, 255},     {255, 0, 0},   {0, 255, 0},     {255, 0, 255},
                             {255, 255, 0},   {255, 125, 125}, {125, 0, 0},   {125, 0, 125},   {125, 125, 0},
                             {255, 125, 0},   {0, 125, 255},   {255, 0, 125}, {0, 125, 255},   {125, 125, 0},
                             {125, 125, 255}};
    for (int row = 0; row < 256; ++row) {
        QCOMPARE(t->item(row, 0)->text(), QString::number(row));
        QCOMPARE(t->item(row, 1)->text(), QString::number(row) + QStringLiteral(" Default"));
        QCOMPARE(t->item(row, 2)->text(), QStringLiteral("线条"));
        QCOMPARE(t->item(row, 3)->text(), QStringLiteral("1"));
        QCOMPARE(t->item(row, 4)->text(), QStringLiteral("60.00"));
        QCOMPARE(t->item(row, 5)->text(), QStringLiteral("红外调Q"));
        QCOMPARE(t->item(row, 5)->data(MaterialParWidget::kSourceRole).toInt(), 1);
        QCOMPARE(t->item(row, 0)->background().color(), row < 16 ? pens[row] : QColor(0, 0, 0));
        // Light pens (green, yellow, pink, orange, lavender) carry dark numbers.
        const bool light = row == 3 || row == 5 || row == 6 || row == 10 || row == 15;
        // The weights are those given in colourCellTextFollowsBrightness_data(). Row 15 gives
        // 299*125 + 587*125 + 114*255 = 139820, above 128000, so black text. Row 9 gives 110750,
        // so white.
        QCOMPARE(t->item(row, 0)->foreground().color(), light ? QColor(Qt::black) : QColor(Qt::white));
    }
    const QList<QColor> colors = w->layerColors();
    // Row r sits at index r + 1: one entry comes before the 256 rows and five after them, 262 in
    // total. getLaserName() counts differently, with row r at pen index r + 2.
    QCOMPARE(colors.size(), 262);
    QCOMPARE(colors.at(2), QColor(0, 0, 255)); // row 1
    QCOMPARE(colors.last(), QColor(QStringLiteral("#c0f3c4")));
    QVERIFY(!QDir(LayerFile::folder()).exists()); // constructing writes nothing
}

void TestMaterialParWidget::layerFilesFillTheirRows()
{
    // Only the serial number is stored, so this layer shows what a file with missing keys looks
    // like in the table.
    QVERIFY(writeLayerIni(layerPath("Steel"), {{"SerialNumber", 5}}));
    QVERIFY(writeLayerIni(layerPath("Oak"), {{"SerialNumber", 9}, {"PowerSpeed", "25.75"}, {"NumberMachining", 3},
                                             {"Type", 1}, {"Source", 7}, {"Color", "#ff112233"}}));
    // Of two files with one serial number, the later name in the sorted listing wins.
    QVERIFY(writeLayerIni(layerPath("alpha"), {{"SerialNumber", 7}}));
    // The order must ignore case for Beta to win. In a case-sensitive listing Beta would come
    // before alpha, and row 7 would end up as alpha.
    QVERIFY(writeLayerIni(layerPath("Beta"), {{"SerialNumber", 7}}));
    // Foreign files never land on a row.
    QVERIFY(writeLayerIni(layerPath("AdvParam"), {{"Speed", 3}}));
    // This file has a valid serial number but the wrong suffix, so row 4 must stay a default row.
    // AdvParam.ini has no serial number, which must not read as row 0.
    QVERIFY(writeLayerIni(LayerFile::folder() + "/notes.txt", {{"SerialNumber", 4}}));
    // Rows run from 0 to 255, so 300 has no row. It must be dropped without disturbing the table.
    QVERIFY(writeLayerIni(layerPath("Far"), {{"SerialNumber", 300}}));
    QTableWidget *t = make()->table();

    // Missing keys of an existing file read as zero here: passes 0, power 0.00 and source 0. The
    // reset values 1, 60.00 and 红外调Q belong to rows without a file.
    const QStringList steel{"Steel", "线条", "0", "0.00", "蓝光"};
    for (int c = 0; c < 5; ++c)
        QCOMPARE(t->item(5, c + 1)->text(), steel.at(c));
    // Without a Color key the cell gets no background colour, not the row's reset pen, and the
    // number falls back to white.
    QVERIFY(!t->item(5, 0)->background().color().isValid());
    QCOMPARE(t->item(5, 0)->foreground().color(), QColor(Qt::white));

    const QStringList oak{"Oak", "填充", "3", "25.75", "UV1(紫外)"};
    for (int c = 0; c < 5; ++c)
        QCOMPARE(t->item(9, c + 1)->text(), oak.at(c));
    QCOMPARE(t->item(9, 5)->data(MaterialParWidget::kSourceRole).toInt(), 7);
    QCOMPARE(t->item(9, 0)->background().color(), QColor(0x11, 0x22, 0x33));

    QCOMPARE(t->item(7, 1)->text(), QStringLiteral("Beta"));
    QCOMPARE(t->item(0, 1)->text(), QStringLiteral("0 Default"));
    QCOMPARE(t->item(4, 1)->text(), QStringLiteral("4 Default"));
    // Index 10 is row 9. The list follows colours read from files, not just the reset pens.
    QCOMPARE(m_w->layerColors().at(10), QColor(0x11, 0x22, 0x33));
}

// The text is black from a weighted sum of 128000 upwards. Pure green reaches 587*255 = 149685,
// while pure blue stays at 114*255 = 29070.
void TestMaterialParWidget::colourCellTextFollowsBrightness_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QColor>("text");
    QTest::newRow("green is light") << "#ff00ff00" << QColor(Qt::black);
    QTest::newRow("blue is dark") << "#ff0000ff" << QColor(Qt::white);
    QTest::newRow("six digits") << "#ffff00" << QColor(Qt::black);
    // 299*128 + 587*128 + 114*128 = 128000, just above the threshold.
    QTest::newRow("threshold") << "#808080" << QColor(Qt::black);
    // Grey 127 gives 1000*127 = 127000. Together with the row above it pins the switch to one step
    // of grey.
    QTest::newRow("just below") << "#7f7f7f" << QColor(Qt::white);
}

void TestMaterialParWidget::colourCellTextFollowsBrightness()
{
    QFETCH(QString, stored);
    QFETCH(QColor, text);
    QVERIFY(writeLayerIni(layerPath("Pen"), {{"SerialNumber", 20}, {"Color", stored}}));
    QTableWidget *t = make()->table();
    // Stored colours may have six digits or eight with alpha in front; QColor reads both forms, so
    // the expected value is parsed from the same string.
    QCOMPARE(t->item(20, 0)->background().color(), QColor::fromString(stored));
    QCOMPARE(t->item(20, 0)->foreground().color(), text);
}

void TestMaterialParWidget::penIndexAndNameLookups_data()
{
    QTest::addColumn<int>("penIndex");
    QTest::addColumn<QString>("name");
    // Pen indices 2 to 257 stand for rows 0 to 255. Values on either side of that range, negative
    // ones included, give an empty name instead of reading past the table.
    QTest::newRow("2 is row 0") << 2 << "First";
    QTest::newRow("257 is row 255") << 257 << "Last";
    QTest::newRow("3 default") << 3 << "1 Default";
    QTest::newRow("1") << 1 << "";
    QTest::newRow("0") << 0 << "";
    QTest::newRow("258") << 258 << "";
    QTest::newRow("259") << 259 << "";
    QTest::newRow("-5") << -5 << "";
}

void TestMaterialParWidget::penIndexAndNameLookups()
{
    QFETCH(int, penIndex);
    QFETCH(QString, name);
    QVERIFY(writeLayerIni(layerPath("First"), {{"SerialNumber", 0}}));
    QVERIFY(writeLayerIni(layerPath("Last"), {{"SerialNumber", 255}}));
    MaterialParWidget *w = make();
    QCOMPARE(w->getLaserName(penIndex), name);
    // The lookup back from the name makes sense only for indices that have a row, where it must
    // return penIndex - 2.
    if (!name.isEmpty())
        QCOMPARE(w->getLaserIndex(name), penIndex - 2);
    // The mark panel relies on 0 for a name no row carries.
    QCOMPARE(w->getLaserIndex(QStringLiteral("nobody")), 0);
}

void TestMaterialParWidget::selectingDefaultPicksFirstUnnamedRow()
{
    QVERIFY(writeLayerIni(layerPath("Zero"), {{"SerialNumber", 0}}));
    QVERIFY(writeLayerIni(layerPath("One"), {{"SerialNumber", 1}, {"PowerSpeed", 33}}));
    MaterialParWidget *w = make();
    // 默认 asks for the default layer: the first row still carrying its own default name. Rows 0 and
    // 1 are named by files, so row 2 is chosen.
    w->showSelectedLaser(QStringLiteral("默认"));
    QCOMPARE(w->table()->currentRow(), 2);
    QCOMPARE(w->MaterialNameLineEdit->text(), QStringLiteral("2 Default"));
    w->showSelectedLaser(QStringLiteral("One"));
    QCOMPARE(w->table()->currentRow(), 1);
    QCOMPARE(w->PowerSpinBox->value(), 33.0);
    // An unknown name leaves the selection where it was. It neither clears it nor falls back to
    // row 0, although getLaserIndex() returns 0 in that case.
    w->showSelectedLaser(QStringLiteral("missing"));
    QCOMPARE(w->table()->currentRow(), 1);
}

void TestMaterialParWidget::selectingRowLoadsFileOrDefaults()
{
    // The values are awkward on purpose: a fractional pass count, text that is no number, a power
    // above the limit, and no entries for the fill angle, fill switch or outline.
    QVERIFY(writeLayerIni(layerPath("Brass"),
                          {{"SerialNumber", 4}, {"NumberMachining", "2.6"}, {"CodingSpeed", "nan"},
                           {"PowerSpeed", 250}, {"PulseWidth", "12.5"}, {"Source", 3}, {"Type", 1},
                           {"FillSpace", 0.05}, {"Color", "#ff00ff00"}}));
    MaterialParWidget *w = make();
    select(4);
    QCOMPARE(w->SerialNumberLineEdit->text(), QStringLiteral("4"));
    // The stored 2.6 is rounded to the nearest whole pass, not cut to 2.
    QCOMPARE(w->NumberMachiningSpinBox->value(), 3.0);
    QCOMPARE(w->CodingSpeedSpinBox->value(), 1.0); // "nan" reads as the default, not garbage
    QCOMPARE(w->PowerSpinBox->value(), 100.0);     // clamped
    QCOMPARE(w->PulseWidthLineEdit->text(), QStringLiteral("12.5"));
    // Compared through the item data, which holds the source number; the position in the list is
    // not what the file stores.
    QCOMPARE(w->comboBox_source->currentData().toInt(), 3);
    QCOMPARE(w->comboBox_type->currentIndex(), 1);
    // Values read from a file are shown with three places, so 0.05 becomes 0.050.
    // InitDefaultValue() writes its texts differently, for example 0.04.
    QCOMPARE(w->FillSpaceLineEdit->text(), QStringLiteral("0.050"));
    QCOMPARE(w->FillAngleLineEdit->text(), QStringLiteral("0.000")); // missing angle reads 0
    QVERIFY(w->EnableFillCheckBox->isChecked());                     // missing fill switch reads on
    QVERIFY(!w->OutLineCheckBox->isChecked());
    // Loading does not rewrite the row it shows.
    QCOMPARE(w->table()->item(4, 4)->text(), QStringLiteral("250.00"));

    // Row 6 has no file. Moving to it from Brass has to reset the editors, or the values of Brass
    // would seem to belong to this layer.
    select(6);
    QCOMPARE(w->PowerSpinBox->value(), 60.0);
    QCOMPARE(w->SerialNumberLineEdit->text(), QStringLiteral("6"));
    QCOMPARE(w->comboBox_source->currentData().toInt(), 1);
    QCOMPARE(w->MaterialNameLineEdit->text(), QStringLiteral("6 Default"));
}

void TestMaterialParWidget::openingOnTheCurrentRowShowsItsFile_data()
{
    QTest::addColumn<QString>("layer");
    QTest::newRow("the layer by name") << QStringLiteral("0 Default");
    // A file called 0 Default still leaves the default name on row 0, so asking for 默认 resolves to
    // that same row.
    QTest::newRow("the default layer") << QStringLiteral("默认");
}

// Opened on the row already current, the editors kept the defaults: the table read power 70.00
// for layer 0 and the power field beside it 60.
void TestMaterialParWidget::openingOnTheCurrentRowShowsItsFile()
{
    QFETCH(QString, layer);
    QVERIFY(writeLayerIni(layerPath("0 Default"), {{"SerialNumber", 0}, {"PowerSpeed", 70}, {"Frequence", 45}}));
    MaterialParWidget *w = make();
    // Making row 0 current first is the point of the test: showSelectedLaser() then causes no
    // change of the current cell, so loading the file must not depend on that change being
    // signalled.
    w->table()->setCurrentCell(0, 1);
    w->showSelectedLaser(layer);
    QCOMPARE(w->table()->currentRow(), 0);
    QCOMPARE(w->table()->item(0, 4)->text(), QStringLiteral("70.00"));
    QCOMPARE(w->PowerSpinBox->value(), 70.0);
    QCOMPARE(w->FrequanceSpinBox->value(), 45.0);
}

void TestMaterialParWidget::editorDefaults()
{
    MaterialParWidget *w = make();
    // A few editors are moved off their defaults first, so that InitDefaultValue() has something
    // to reset and the checks do not just see the state after construction.
    w->NumberMachiningSpinBox->setValue(7);
    w->PulseWidthLineEdit->setText("5");
    w->FillModeComboBox->setCurrentIndex(3);
    w->EnableFillCheckBox->setChecked(false);
    w->InitDefaultValue();
    QCOMPARE(w->NumberMachiningSpinBox->value(), 1.0);
    QCOMPARE(w->CodingSpeedSpinBox->value(), 1000.0);
    QCOMPARE(w->PowerSpinBox->value(), 60.0);
    QCOMPARE(w->FrequanceSpinBox->value(), 30.0);
    QCOMPARE(w->PulseWidthLineEdit->text(), QStringLiteral("200"));
    QCOMPARE(w->comboBox_type->currentText(), QStringLiteral("线条"));
    QCOMPARE(w->doubleSpinBox_IncisionOffset->value(), 0.0);
    QVERIFY(w->EnableFillCheckBox->isChecked());
    QVERIFY(!w->OutLineCheckBox->isChecked());
    QCOMPARE(w->FillSpaceLineEdit->text(), QStringLiteral("0.04"));
    // The reset angle is 90, but a file without an angle key loads as 0.000. The two cases are
    // kept apart.
    QCOMPARE(w->FillAngleLineEdit->text(), QStringLiteral("90"));
    QCOMPARE(w->IndentationLineEdit->text(), QStringLiteral("0"));
    QCOMPARE(w->FillModeComboBox->currentIndex(), 0);
    QCOMPARE(w->FillModeComboBox->count(), 5);
    QCOMPARE(w->comboBox_source->count(), 7);
    // Sources are looked up by text and their number read from the item data, so the order in the
    // box may change without changing what is saved.
    QCOMPARE(w->comboBox_source->itemData(w->comboBox_source->findText("UV1(紫外)")).toInt(), 7);
    QCOMPARE(w->comboBox_source->itemData(w->comboBox_source->findText("光源5")).toInt(), 5);
    // The brackets here are full-width, while kerfOffsetLabel_data() expects ASCII ones after a
    // value change. The comparison is exact, so the two texts are not interchangeable.
    QCOMPARE(w->label_11->text(), QStringLiteral("（关）"));
}

void TestMaterialParWidget::pulseWidthValidator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("integer") << "12" << true;
    QTest::newRow("one decimal") << "12.5" << true;
    QTest::newRow("two decimals") << "12.55" << true;
    QTest::newRow("leading point") << ".5" << true;
    QTest::newRow("negative") << "-1" << false;
    QTest::newRow("three decimals") << "12.555" << false;
    QTest::newRow("letters") << "abc" << false;
}

void TestMaterialParWidget::pulseWidthValidator()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    MaterialParWidget *w = make();
    // The field starts with a default text, which has to go before typing. Keys are sent one at a
    // time and the validator drops those it refuses, so 12.555 ends as 12.55 and no longer equals
    // the typed text.
    w->PulseWidthLineEdit->clear();
    QTest::keyClicks(w->PulseWidthLineEdit, text);
    QCOMPARE(w->PulseWidthLineEdit->text() == text, accepted);
}

// Exactly one of the two boxes is on after each click. Written as fill/outline, the four clicks go
// from on/off to off/on, on/off, off/on and back to on/off, so switching either box off switches
// the other on.
void TestMaterialParWidget::fillAndOutlineKeepOneOn()
{
    MaterialParWidget *w = make();
    w->show();
    w->GeneralBtn->click();
    w->comboBox_type->setCurrentIndex(1);
    QCheckBox *fill = w->EnableFillCheckBox;
    QCheckBox *outline = w->OutLineCheckBox;
    fill->click(); // off while the outline is off: outline comes on
    QVERIFY(!fill->isChecked());
    QVERIFY(outline->isChecked());
    fill->click(); // on: outline goes off
    QVERIFY(fill->isChecked());
    QVERIFY(!outline->isChecked());
    outline->click();
    QVERIFY(outline->isChecked());
    QVERIFY(!fill->isChecked());
    outline->click();
    QVERIFY(fill->isChecked());
    QVERIFY(!outline->isChecked());
}

void TestMaterialParWidget::kerfOffsetLabel_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("shown");
    QTest::newRow("outward") << 0.025 << "向外" << 0.025;
    QTest::newRow("inward") << -0.025 << "向内" << -0.025;
    // A value this close to zero counts as zero: the label says off and the box is set to exactly
    // 0. For larger values the sign alone picks outward or inward.
    QTest::newRow("tiny is off") << 0.0000004 << "(关)" << 0.0;
}

void TestMaterialParWidget::kerfOffsetLabel()
{
    QFETCH(double, value);
    QFETCH(QString, label);
    QFETCH(double, shown);
    MaterialParWidget *w = make();
    // The box starts at 1.0, so the zero expected in the off case can come only from the slot. The
    // slot is then called directly, which hands it the raw value before the box could round it.
    w->doubleSpinBox_IncisionOffset->setValue(1.0);
    w->on_doubleSpinBox_IncisionOffset_valueChanged(value);
    QCOMPARE(w->label_11->text(), label);
    if (shown == 0.0)
        QCOMPARE(w->doubleSpinBox_IncisionOffset->value(), 0.0);
}

void TestMaterialParWidget::pageButtonShowsPageOfMode()
{
    MaterialParWidget *w = make();
    for (int mode : {0, 1}) {
        w->comboBox_type->setCurrentIndex(mode);
        w->GeneralBtn->click();
        // Page 0 holds the marking parameters and each mode has its own page behind it, so mode 0
        // opens page 1 and mode 1 opens page 2. A second click returns to page 0.
        QCOMPARE(w->stackedWidget->currentIndex(), mode + 1);
        QCOMPARE(w->GeneralBtn->text(), QStringLiteral("返回标刻参数界面"));
        w->GeneralBtn->click();
        QCOMPARE(w->stackedWidget->currentIndex(), 0);
        QCOMPARE(w->GeneralBtn->text(), QStringLiteral("通用"));
    }
    // The page is left open here so that updateDisplay() has something to undo; it must bring the
    // form back to page 0.
    w->GeneralBtn->click();
    w->updateDisplay();
    QCOMPARE(w->stackedWidget->currentIndex(), 0);
}

void TestMaterialParWidget::editsReachTheRow()
{
    MaterialParWidget *w = make();
    select(8);
    // The source cell carries both a text and a number under kSourceRole. Both have to change with
    // the box, or the row would show one source and store another.
    w->comboBox_source->setCurrentIndex(w->comboBox_source->findText("UV1(紫外)"));
    w->comboBox_type->setCurrentIndex(1);
    w->PowerSpinBox->setValue(45);
    w->NumberMachiningSpinBox->setValue(4);
    QTableWidget *t = w->table();
    QCOMPARE(t->item(8, 5)->text(), QStringLiteral("UV1(紫外)"));
    QCOMPARE(t->item(8, 5)->data(MaterialParWidget::kSourceRole).toInt(), 7);
    QCOMPARE(t->item(8, 2)->text(), QStringLiteral("填充"));
    QCOMPARE(t->item(8, 4)->text(), QStringLiteral("45.00"));
    QCOMPARE(t->item(8, 3)->text(), QStringLiteral("4"));
    // Unsaved edits are dropped by the reload on close; a saved source survives it.
    QVERIFY(w->WriteConfigFile());
    // close() reloads the rows from the files, so what row 8 shows afterwards comes from disk. Row
    // 9 must still show the default source, since edits belong to the selected row alone.
    w->close();
    QCOMPARE(t->item(8, 5)->text(), QStringLiteral("UV1(紫外)"));
    QCOMPARE(t->item(9, 5)->text(), QStringLiteral("红外调Q"));
}

void TestMaterialParWidget::wholeNumberBoxesRoundATypedDecimal_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("row");
    // 30,5 is rounded up to 31, and the power cell shows it with the decimal comma of the
    // language. The third row checks the other side of the half: 30,4 becomes 30.
    QTest::newRow("de comma") << 6 << "30,5" << 31.0 << "31,00";
    QTest::newRow("pt comma") << 2 << "30,5" << 31.0 << "31,00";
    QTest::newRow("es comma below the half") << 3 << "30,4" << 30.0 << "30,00";
}

// Speed, power and frequency take no places: "30,5" became 305, the comma refused and the 5 put on.
void TestMaterialParWidget::wholeNumberBoxesRoundATypedDecimal()
{
    QFETCH(int, language);
    QFETCH(QString, typed);
    QFETCH(double, value);
    QFETCH(QString, row);
    DecimalInput::setLanguage(language);
    // The language is shared by the whole program, and other tests expect texts such as 45.00. The
    // guard restores it even when a failing QCOMPARE leaves the function early.
    const auto chinese = qScopeGuard([] { DecimalInput::setLanguage(0); });
    MaterialParWidget *w = make();
    select(8);
    for (QDoubleSpinBox *box : {w->CodingSpeedSpinBox, w->PowerSpinBox, w->FrequanceSpinBox}) {
        // The box is emptied and then typed into key by key, because setValue() would bypass the
        // handling of the comma. interpretText() then commits the text as leaving the field would.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, typed);
        box->interpretText();
        QCOMPARE(box->value(), value);
    }
    // The table shows the power in the language's form.
    QCOMPARE(w->table()->item(8, 4)->text(), row);
}

void TestMaterialParWidget::saveWritesAllKeysOfNewLayer()
{
    MaterialParWidget *w = make();
    select(3);
    // The blank at the end must not reach the file name: the expected file is 3 Default.ini.
    // setText() does not emit editingFinished, so saving has to trim the name itself.
    w->MaterialNameLineEdit->setText(QStringLiteral("3 Default "));
    // The spies have to exist before the click, since they record only what is emitted after they
    // are connected.
    QSignalSpy names(w, &MaterialParWidget::sendFileName);
    QSignalSpy saved(w, &MaterialParWidget::paramsSaved);
    w->SaveBtn->click();
    QCOMPARE(names.size(), 1);
    QCOMPARE(saved.size(), 1);
    QVERIFY(m_messages.isEmpty());
    const QJsonObject ini = readLayerIni(layerPath("3 Default"));
    // The exact count catches a key that is no longer written as well as one added by accident.
    // Values are read back as strings, so their written form is checked too: 1000, not 1000.00.
    QCOMPARE(ini.size(), 23);
    QCOMPARE(ini.value("SerialNumber").toString(), QStringLiteral("3"));
    QCOMPARE(ini.value("HitTimeDelay").toString(), QStringLiteral("10"));
    QCOMPARE(ini.value("FillAngle").toString(), QStringLiteral("90"));
    QCOMPARE(ini.value("FillSpace").toString(), QStringLiteral("0.04"));
    QCOMPARE(ini.value("PulseWidth").toString(), QStringLiteral("200"));
    QCOMPARE(ini.value("CodingSpeed").toString(), QStringLiteral("1000"));
    QCOMPARE(ini.value("Source").toString(), QStringLiteral("1"));
    QCOMPARE(ini.value("EnableFill").toString(), QStringLiteral("true"));
    QCOMPARE(ini.value("Color").toString(), QStringLiteral("#ff00ff00")); // pen 3's green, alpha first
    QCOMPARE(folderListing(), QStringList{"3 Default.ini"});
}

void TestMaterialParWidget::saveUnderNewNameMovesTheFile()
{
    // Legacy stands for a key the widget does not know. Saving writes a fresh set of keys, so it
    // does not survive, whereas applyMaterialParams() keeps the extra keys of an existing file.
    QVERIFY(writeLayerIni(layerPath("A"), {{"SerialNumber", 2}, {"Legacy", "x"}}));
    MaterialParWidget *w = make();
    select(2);
    // With signals blocked the widget does not hear of the new name until WriteConfigFile() reads
    // the field. The save must therefore work out by itself that A.ini is the old file of this row
    // and remove it.
    w->MaterialNameLineEdit->blockSignals(true);
    w->MaterialNameLineEdit->setText(QStringLiteral("B"));
    w->MaterialNameLineEdit->blockSignals(false);
    QVERIFY(w->WriteConfigFile());
    QCOMPARE(folderListing(), QStringList{"B.ini"});
    QCOMPARE(w->table()->item(2, 1)->text(), QStringLiteral("B"));
    const QJsonObject ini = readLayerIni(layerPath("B"));
    QCOMPARE(ini.value("SerialNumber").toString(), QStringLiteral("2"));
    QVERIFY(!ini.contains("Legacy"));
}

void TestMaterialParWidget::saveRefusesNamesItMustNotWrite_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("other layer's file") << "Other" << "图层名称 \"Other\" 已存在，请更换名称！";
    // AdvParam.ini belongs to no row, so a search through the table would not find the name. The
    // check has to look at the files in the folder, or the save would overwrite it.
    QTest::newRow("foreign ini") << "AdvParam" << "图层名称 \"AdvParam\" 已存在，请更换名称！";
    QTest::newRow("empty") << "   " << "图层名称不能为空！";
    QTest::newRow("path") << "../evil" << "图层名称不能包含 \\ / : * ? \" < > | 等字符！";
    // Two dots contain none of the characters listed in the message, yet they are refused with the
    // same text because they name a folder, not a file.
    QTest::newRow("dot dot") << ".." << "图层名称不能包含 \\ / : * ? \" < > | 等字符！";
}

void TestMaterialParWidget::saveRefusesNamesItMustNotWrite()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    QVERIFY(writeLayerIni(layerPath("Mine"), {{"SerialNumber", 0}, {"PowerSpeed", 12}}));
    QVERIFY(writeLayerIni(layerPath("Other"), {{"SerialNumber", 1}, {"PowerSpeed", 34}}));
    QVERIFY(writeLayerIni(layerPath("AdvParam"), {{"Speed", 3}}));
    // The listing before the attempt is compared with the one after it. A refused save may not
    // create, rename or delete a file, and the checks below show that contents stay the same too.
    const QStringList before = folderListing();
    MaterialParWidget *w = make();
    select(0);
    w->MaterialNameLineEdit->blockSignals(true);
    w->MaterialNameLineEdit->setText(name);
    w->MaterialNameLineEdit->blockSignals(false);
    QSignalSpy saved(w, &MaterialParWidget::paramsSaved);
    w->SaveBtn->click();
    QCOMPARE(m_messages, QStringList{message});
    QCOMPARE(saved.size(), 0);
    QCOMPARE(folderListing(), before);
    QCOMPARE(readLayerIni(layerPath("Mine")).value("PowerSpeed").toString(), QStringLiteral("12"));
    QCOMPARE(readLayerIni(layerPath("Other")).value("PowerSpeed").toString(), QStringLiteral("34"));
    // One key means the foreign file still holds just its Speed entry; a save into it would have
    // added layer keys.
    QCOMPARE(readLayerIni(layerPath("AdvParam")).size(), 1);
    // Joined to the folder path without a check, ../evil would end up one level above the layer
    // folder, where folderListing() does not look.
    QVERIFY(!QFile::exists(LayerFile::folder() + "/../evil.ini"));
}

void TestMaterialParWidget::renameThroughNameField_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("emitted");
    const QStringList both{"Taken.ini", "Wood.ini"};
    QTest::newRow("file moves") << 0 << "Walnut" << "" << "Walnut" << QStringList{"Taken.ini", "Walnut.ini"} << 1;
    QTest::newRow("name taken") << 0 << "Taken" << "图层名称 \"Taken\" 已存在，请更换名称！" << "Wood" << both << 0;
    QTest::newRow("bad name") << 0 << "a/b" << "图层名称不能包含 \\ / : * ? \" < > | 等字符！" << "Wood" << both << 0;
    QTest::newRow("empty") << 0 << " " << "图层名称不能为空！" << "Wood" << both << 0;
    // After trimming, this is the layer's own name. It must pass silently, not be reported as
    // taken because Wood.ini exists.
    QTest::newRow("same name") << 0 << "Wood " << "" << "Wood" << both << 0;
    // Row 5 has no file, so only the cell changes. Nothing is created on disk and sendNewLaserName
    // is not emitted.
    QTest::newRow("default layer") << 5 << "Five" << "" << "Five" << both << 0;
}

void TestMaterialParWidget::renameThroughNameField()
{
    QFETCH(int, row);
    QFETCH(QString, newName);
    QFETCH(QString, message);
    QFETCH(QString, cell);
    QFETCH(QStringList, files);
    QFETCH(int, emitted);
    QVERIFY(writeLayerIni(layerPath("Wood"), {{"SerialNumber", 0}}));
    QVERIFY(writeLayerIni(layerPath("Taken"), {{"SerialNumber", 1}}));
    MaterialParWidget *w = make();
    select(row);
    // Read before the edit, because the cell changes on success. It serves as the first argument
    // expected in the signal and as the text the field returns to after a refusal.
    const QString oldName = w->table()->item(row, 1)->text();
    QSignalSpy renamed(w, &MaterialParWidget::sendNewLaserName);
    w->MaterialNameLineEdit->setText(newName);
    // setText() does not emit editingFinished, which the widget takes as the end of an edit, so
    // the signal is emitted by hand.
    emit w->MaterialNameLineEdit->editingFinished();
    QCOMPARE(m_messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(w->table()->item(row, 1)->text(), cell);
    QCOMPARE(folderListing(), files);
    QCOMPARE(renamed.size(), emitted);
    if (emitted)
        QCOMPARE(renamed.first(), (QVariantList{oldName, cell}));
    if (!message.isEmpty())
        QCOMPARE(w->MaterialNameLineEdit->text(), oldName);
}

void TestMaterialParWidget::colourOfLayerWithFileIsStored()
{
    QVERIFY(writeLayerIni(layerPath("Glass"), {{"SerialNumber", 30}, {"PowerSpeed", 20}}));
    MaterialParWidget *w = make();
    // Only the Color key of the existing file may change, so the stored power of 20 is checked
    // afterwards. Row 31 has no file, and recolouring it succeeds without creating one.
    QVERIFY(w->setRowColor(30, QColor(0x12, 0xab, 0xcd)));
    QVERIFY(w->setRowColor(31, QColor(Qt::yellow))); // no file: only the table
    const QJsonObject ini = readLayerIni(layerPath("Glass"));
    QCOMPARE(ini.value("Color").toString(), QStringLiteral("#ff12abcd"));
    QCOMPARE(ini.value("PowerSpeed").toString(), QStringLiteral("20"));
    QCOMPARE(folderListing(), QStringList{"Glass.ini"});
    QCOMPARE(w->table()->item(31, 0)->foreground().color(), QColor(Qt::black));
    // Index 32 is row 31: a colour that lives only in the table is part of the list as well.
    QCOMPARE(w->layerColors().at(32), QColor(Qt::yellow));
}

// The view's opaque row fill showed through a selected row and hid the pen colours' contrast.
void TestMaterialParWidget::selectedRowKeepsPenColourUnderTranslucentHighlight()
{
    QTableWidget table(2, 2);
    // The delegate is tested on a bare table without the widget around it. The table is its parent
    // and deletes it, because setItemDelegate() does not take ownership.
    table.setItemDelegate(new SelectedRowItemDelegate(&table));
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.resize(300, 120);
    for (int row = 0; row < 2; ++row) {
        auto *pen = new QTableWidgetItem(QStringLiteral("8"));
        pen->setBackground(QColor(255, 255, 0));
        pen->setForeground(QColor(Qt::black));
        table.setItem(row, 0, pen);
        table.setItem(row, 1, new QTableWidgetItem);
    }
    table.show();
    table.selectRow(0);
    table.setCurrentCell(1, 1); // focus frame elsewhere
    table.selectRow(0);
    // The viewport is grabbed, not the table, because visualItemRect() gives viewport coordinates.
    // Grabbing the table would shift the sample points by the headers.
    const QImage shot = table.viewport()->grab().toImage();
    const QRect pen = table.visualItemRect(table.item(0, 0));
    const QRect plain = table.visualItemRect(table.item(0, 1));
    // Exactly yellow, although the row is selected: the highlight may not tint a cell that has its
    // own colour.
    QCOMPARE(shot.pixelColor(pen.left() + 3, pen.top() + 3), QColor(255, 255, 0));
    // The plain cell: base colour with the highlight laid over it at alpha 128.
    QImage expected(1, 1, QImage::Format_RGB32);
    expected.fill(table.palette().color(QPalette::Base));
    QColor highlight = QApplication::palette().color(QPalette::Highlight);
    highlight.setAlpha(128);
    // The painter is a temporary that ends with this statement, so the drawing is finished before
    // the pixel is read. The checks below allow a difference of 2 for rounding in the blend.
    QPainter(&expected).fillRect(0, 0, 1, 1, highlight);
    const QColor got = shot.pixelColor(plain.right() - 3, plain.top() + 3);
    QVERIFY2(qAbs(got.red() - expected.pixelColor(0, 0).red()) <= 2
                 && qAbs(got.blue() - expected.pixelColor(0, 0).blue()) <= 2,
             qPrintable(got.name() + " vs " + expected.pixelColor(0, 0).name()));
    // The text of the selected pen cell stays black: dark pixels inside the yellow cell.
    bool dark = false;
    // Pure yellow has a lightness of about 127, so a pixel below 60 can come only from the dark
    // number.
    for (int y = pen.top(); y <= pen.bottom(); ++y)
        for (int x = pen.left(); x <= pen.right(); ++x)
            dark = dark || shot.pixelColor(x, y).lightness() < 60;
    QVERIFY(dark);
}

void TestMaterialParWidget::penNumbersReadableUnderApplicationStyle_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("stored"); // empty: the reset pen colour
    QTest::addColumn<bool>("darkText");
    QTest::newRow("reset green") << 3 << "" << true;
    QTest::newRow("reset yellow") << 5 << "" << true;
    QTest::newRow("reset blue") << 1 << "" << false;
    QTest::newRow("reset black") << 20 << "" << false;
    // Rows from 16 on are black by default, so these two rows prove that the contrast follows the
    // stored colour and not the reset pen.
    QTest::newRow("stored green") << 40 << "#ff00ff00" << true;
    QTest::newRow("stored blue") << 41 << "#ff0000ff" << false;
}

// Pen numbers were drawn white on the light pen colours (green, yellow) once the application's
// style and style sheet were in place.
void TestMaterialParWidget::penNumbersReadableUnderApplicationStyle()
{
    QFETCH(int, row);
    QFETCH(QString, stored);
    QFETCH(bool, darkText);
    if (!stored.isEmpty())
        QVERIFY(writeLayerIni(layerPath("Probe"), {{"SerialNumber", row}, {"Color", stored}}));
    // Created before the widget, so the widget is built under the application's style. The check
    // that follows keeps the test from passing with no style sheet in place.
    const ProgramStyle style;
    QVERIFY(!qApp->styleSheet().isEmpty());
    MaterialParWidget *w = make();
    w->resize(700, 900);
    w->show();
    QTableWidget *t = w->table();
    // The current cell is moved to another row so that no selection colour gets into the sampled
    // pixels. Row 0 is used unless it is the probed row itself.
    t->setCurrentCell(row == 0 ? 1 : 0, 1); // the probed row unselected
    // Only visible rows are in the grabbed image, and row 41 may lie below the first screen. The
    // contains() check stops the test before it would sample pixels outside the image.
    t->scrollToItem(t->item(row, 0), QAbstractItemView::PositionAtCenter);
    const QImage shot = t->viewport()->grab().toImage();
    const QRect cell = t->visualItemRect(t->item(row, 0));
    QVERIFY(shot.rect().contains(cell));
    const QColor background = t->item(row, 0)->background().color();
    QCOMPARE(shot.pixelColor(cell.left() + 2, cell.center().y()).rgb(), background.rgb());
    // The number's pixels: the ones furthest in lightness from the background.
    int darkest = 255;
    int lightest = 0;
    for (int y = cell.top() + 1; y < cell.bottom(); ++y)
        for (int x = cell.left() + 1; x < cell.right(); ++x) {
            const int l = qGray(shot.pixel(x, y));
            darkest = qMin(darkest, l);
            lightest = qMax(lightest, l);
        }
    // qGray gives 127 for green, 215 for yellow and 39 for blue. Black digits on green differ by
    // about 127 and pass the limit of 100, while white digits would leave the darkest pixel near
    // 127 and fail.
    const int bg = qGray(background.rgb());
    if (darkText)
        QVERIFY2(bg - darkest > 100, qPrintable(QStringLiteral("darkest %1 on %2").arg(darkest).arg(bg)));
    else
        QVERIFY2(lightest - bg > 100, qPrintable(QStringLiteral("lightest %1 on %2").arg(lightest).arg(bg)));
}

void TestMaterialParWidget::scaleSpacesAndSizesTheForm_data()
{
    QTest::addColumn<double>("factor");
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
    QTest::newRow("back to 1") << 1.0;
}

void TestMaterialParWidget::scaleSpacesAndSizesTheForm()
{
    QFETCH(double, factor);
    MaterialParWidget *w = make();
    w->show();
    w->applyScale(1.75); // a scale before must not stay in any value
    w->applyScale(factor);
    // Sizes are cut to whole pixels, not rounded: at 1.5 the spacing is 9, a label of 25 becomes
    // 37 and the table width of 661 becomes 991.
    const int six = int(6 * factor);
    QCOMPARE(w->layout()->spacing(), six);
    QCOMPARE(w->layout()->contentsMargins(), QMargins(six, six, six, six));
    // Nested layouts: the button grid and the editor pages.
    for (QWidget *inner : {static_cast<QWidget *>(w->EnableFillCheckBox), static_cast<QWidget *>(w->PowerSpinBox)})
        QCOMPARE(inner->parentWidget()->layout()->spacing(), six);
    // The button layout has no name to look up, so the loop takes the last layout nested directly
    // in the form. The check after it confirms that it holds the save button.
    QLayout *buttons = nullptr;
    for (int i = 0; i < w->layout()->count(); ++i)
        if (QLayout *sub = w->layout()->itemAt(i)->layout())
            buttons = sub;
    QVERIFY(buttons && buttons->indexOf(w->SaveBtn) >= 0);
    QCOMPARE(buttons->spacing(), six);
    QCOMPARE(w->findChild<QLabel *>("label_6")->minimumHeight(), int(25 * factor));
    for (QWidget *field : {static_cast<QWidget *>(w->SaveBtn), static_cast<QWidget *>(w->MaterialNameLineEdit),
                           static_cast<QWidget *>(w->PowerSpinBox), static_cast<QWidget *>(w->comboBox_type)})
        QCOMPARE(field->minimumHeight(), int(30 * factor));
    QCOMPARE(w->table()->rowHeight(200), int(20 * factor));
    w->close(); // reloads the rows: they keep the scaled height
    QCOMPARE(w->table()->rowHeight(200), int(20 * factor));
    QCOMPARE(w->table()->columnWidth(1), int(180 * factor));
    QCOMPARE(w->table()->minimumWidth(), int(661 * factor));
}

void TestMaterialParWidget::intakeNamesAndPlacesTheLayerFile_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("listing");
    QTest::addColumn<QString>("message");
    // Fixture: Brass.ini on row 2 (with a key the intake does not write), Deep engraving.ini on row 9.
    const QStringList fixture{"Brass.ini", "Deep engraving.ini"};
    // The name is the part after the last separator. Deep engraving.ini already belongs to row 9,
    // so the new layer gets the first free number and row 9 keeps its file.
    QTest::newRow("new layer from last part") << 4 << "Steel - 1 mm - Deep engraving" << "Deep engraving_1"
                                              << (fixture + QStringList{"Deep engraving_1.ini"})
                                              << "已创建新图层 \"Deep engraving_1\" 并分配参数！";
    // Each character that a file name may not contain is replaced by an underscore. An entry is
    // adjusted, whereas a name typed by the operator is refused.
    QTest::newRow("unsafe characters") << 4 << "a/b:c" << "a_b_c" << (fixture + QStringList{"a_b_c.ini"})
                                       << "已创建新图层 \"a_b_c\" 并分配参数！";
    QTest::newRow("blanks") << 7 << "   " << "Layer_7" << (QStringList{"Brass.ini", "Deep engraving.ini", "Layer_7.ini"})
                            << "已创建新图层 \"Layer_7\" 并分配参数！";
    // The last part is two dots, which is no usable name. It falls back to Layer_ and the row
    // number, as blank entries do.
    QTest::newRow("still no name") << 7 << "x - .." << "Layer_7"
                                   << (QStringList{"Brass.ini", "Deep engraving.ini", "Layer_7.ini"})
                                   << "已创建新图层 \"Layer_7\" 并分配参数！";
    QTest::newRow("rename onto taken name") << 2 << "Steel - Deep engraving" << "Deep engraving_1"
                                            << QStringList{"Deep engraving.ini", "Deep engraving_1.ini"}
                                            << "图层 \"Brass\" 已重命名为 \"Deep engraving_1\" 并更新参数！";
    // The layer's own file does not count as taken; otherwise applying an entry to Brass again
    // would turn it into Brass_1.
    QTest::newRow("own name in place") << 2 << "Brass" << "Brass" << fixture
                                       << "图层 \"Brass\" 已重命名为 \"Brass\" 并更新参数！";
}

void TestMaterialParWidget::intakeNamesAndPlacesTheLayerFile()
{
    QFETCH(int, row);
    QFETCH(QString, entry);
    QFETCH(QString, file);
    QFETCH(QStringList, listing);
    QFETCH(QString, message);
    // HitTimeDelay and Color are not among the applied parameters. They show whether an existing
    // file is updated in place or replaced.
    QVERIFY(writeLayerIni(layerPath("Brass"), {{"SerialNumber", 2}, {"HitTimeDelay", 33}, {"Color", "#ff123456"}}));
    QVERIFY(writeLayerIni(layerPath("Deep engraving"), {{"SerialNumber", 9}, {"PowerSpeed", 11}}));
    MaterialParWidget *w = make();
    select(row);
    // Taken before applying, because a newly created layer must store the colour its row showed
    // until then.
    const QColor rowColour = w->table()->item(row, 0)->background().color();
    QSignalSpy refreshed(w, &MaterialParWidget::needRefreshLayerList);
    // The entry uses the library's key names: Power is stored as PowerSpeed, Speed as CodingSpeed
    // and Pulse as PulseWidth. Mode 0 selects LinePassTimes, so NumberMachining becomes 2.
    const QVariantMap params{{"Power", 55}, {"Speed", 1200}, {"Pulse", "12.5"}, {"Mode", 0}, {"LinePassTimes", 2}};
    w->applyMaterialParams(params, entry);
    QCOMPARE(m_messages, QStringList{message});
    QCOMPARE(folderListing(), listing);
    QCOMPARE(refreshed.size(), 1);
    const QJsonObject ini = readLayerIni(layerPath(file));
    QCOMPARE(ini.value("SerialNumber").toString(), QString::number(row));
    QCOMPARE(ini.value("PowerSpeed").toString(), QStringLiteral("55"));
    QCOMPARE(ini.value("CodingSpeed").toString(), QStringLiteral("1200"));
    QCOMPARE(ini.value("PulseWidth").toString(), QStringLiteral("12.5"));
    QCOMPARE(ini.value("NumberMachining").toString(), QStringLiteral("2"));
    QVERIFY(!ini.contains("OutLine")); // not in the entry: left as it was
    if (row == 2) {
        QCOMPARE(ini.value("HitTimeDelay").toString(), QStringLiteral("33")); // an existing file keeps its keys
        QCOMPARE(ini.value("Color").toString(), QStringLiteral("#ff123456"));
    } else {
        // A new file gets the entry's values plus the serial number and colour. It is not filled
        // up with the defaults that a normal save writes.
        QVERIFY(!ini.contains("HitTimeDelay"));
        QCOMPARE(ini.value("Color").toString(), rowColour.name(QColor::HexArgb));
    }
    // The layer with the wanted name keeps its power of 11, which proves that the name clash was
    // resolved without writing into its file.
    QCOMPARE(readLayerIni(layerPath("Deep engraving")).value("PowerSpeed").toString(), QStringLiteral("11"));
    // Table, name field and editors follow.
    QCOMPARE(w->table()->item(row, 1)->text(), file);
    QCOMPARE(w->table()->item(row, 4)->text(), QStringLiteral("55.00"));
    QCOMPARE(w->table()->currentRow(), row);
    QCOMPARE(w->MaterialNameLineEdit->text(), file);
    QCOMPARE(w->CodingSpeedSpinBox->value(), 1200.0);
    QVERIFY(!w->OutLineCheckBox->isChecked());
}

// Library sources 1, 2 and 4 are stored as 1, and 3, 5, 6 and 7 as 0. The pass count falls back to
// 1, and very large counts are capped at 1000000000. Without a source or mode in the entry, that
// key is not written.
void TestMaterialParWidget::intakeMapsSourceAndPassCount_data()
{
    QTest::addColumn<QVariantMap>("params");
    QTest::addColumn<QString>("source"); // empty: not written
    QTest::addColumn<QString>("passes");
    QTest::addColumn<QString>("type");
    QTest::newRow("source 4") << QVariantMap{{"MaterialSource", 4}} << "1" << "1" << "";
    QTest::newRow("source 1") << QVariantMap{{"MaterialSource", 1}} << "1" << "1" << "";
    QTest::newRow("source 2") << QVariantMap{{"MaterialSource", 2}} << "1" << "1" << "";
    QTest::newRow("source 3") << QVariantMap{{"MaterialSource", 3}} << "0" << "1" << "";
    QTest::newRow("source 5") << QVariantMap{{"MaterialSource", 5}} << "0" << "1" << "";
    QTest::newRow("source 6") << QVariantMap{{"MaterialSource", 6}} << "0" << "1" << "";
    QTest::newRow("source 7") << QVariantMap{{"MaterialSource", 7}} << "0" << "1" << "";
    // Mode 1 takes the fill count 3 and ignores the line count 5. With no mode, as in the next
    // row, the line count is used and Type stays unwritten.
    QTest::newRow("fill mode takes fill passes")
        << QVariantMap{{"Mode", 1}, {"FillPassTimes", 3}, {"LinePassTimes", 5}} << "" << "3" << "1";
    QTest::newRow("no mode takes line passes") << QVariantMap{{"FillPassTimes", 3}, {"LinePassTimes", 5}} << "" << "5" << "";
    // The fill count is not used as a substitute: line mode without a line count gives 1 pass.
    QTest::newRow("line mode without line passes") << QVariantMap{{"Mode", 0}, {"FillPassTimes", 3}} << "" << "1" << "0";
    // Values from a shared library file far outside any range are converted without overflow.
    QTest::newRow("huge pass count") << QVariantMap{{"Mode", 1e300}, {"LinePassTimes", 1e300}} << "" << "1000000000"
                                     << "1e+300";
}

void TestMaterialParWidget::intakeMapsSourceAndPassCount()
{
    QFETCH(QVariantMap, params);
    QFETCH(QString, source);
    QFETCH(QString, passes);
    QFETCH(QString, type);
    MaterialParWidget *w = make();
    select(11);
    w->applyMaterialParams(params, QStringLiteral("Glass"));
    const QJsonObject ini = readLayerIni(layerPath("Glass"));
    // A missing key reads as an empty string, so the empty expectations in the table mean that the
    // key was not written.
    QCOMPARE(ini.value("Source").toString(), source);
    QCOMPARE(ini.value("NumberMachining").toString(), passes);
    QCOMPARE(ini.value("Type").toString(), type);
    QCOMPARE(ini.value("SerialNumber").toString(), QStringLiteral("11"));
}

void TestMaterialParWidget::intakeWithoutSelectedRowWritesNothing()
{
    MaterialParWidget *w = make();
    // Clearing the current item leaves the entry without a target. The widget has to say so and
    // stop before it touches the folder, instead of falling back to row 0.
    w->table()->setCurrentItem(nullptr);
    QSignalSpy refreshed(w, &MaterialParWidget::needRefreshLayerList);
    w->applyMaterialParams({{"Power", 10}}, QStringLiteral("Glass"));
    QCOMPARE(m_messages, QStringList{"请先在图层列表中选中一个目标图层！"});
    QVERIFY(folderListing().isEmpty());
    QCOMPARE(refreshed.size(), 0);
}

void TestMaterialParWidget::intakeStopsAfterNineHundredNinetyNineCandidates()
{
    // Other layers' files under every candidate name (plain text: only the names matter here).
    for (int i = 0; i <= 999; ++i) {
        // Creates Wood.ini and Wood_1.ini to Wood_999.ini, 1000 files in all. They carry serial
        // number 200, so none of them belongs to row 3 and could be reused for it.
        QFile file(layerPath(i == 0 ? QStringLiteral("Wood") : QStringLiteral("Wood_%1").arg(i)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Parameter]\nSerialNumber=200\n");
    }
    MaterialParWidget *w = make();
    select(3);
    QSignalSpy refreshed(w, &MaterialParWidget::needRefreshLayerList);
    w->applyMaterialParams({{"Power", 10}}, QStringLiteral("Wood"));
    QCOMPARE(m_messages.size(), 1);
    // The message names the last candidate tried. After it the search gives up: no further file,
    // no refresh signal, and the row keeps its name.
    QVERIFY2(m_messages.first().contains("Wood_999"), qPrintable(m_messages.first()));
    QCOMPARE(folderListing().size(), 1000);
    QCOMPARE(refreshed.size(), 0);
    QCOMPARE(w->table()->item(3, 1)->text(), QStringLiteral("3 Default"));
}

void TestMaterialParWidget::writeFailuresTellTheOperator_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("save") << "save";
    QTest::newRow("colour") << "colour";
    QTest::newRow("intake") << "intake";
}

// Writes that the disk refused were taken for done: success signals went out and a message said so.
void TestMaterialParWidget::writeFailuresTellTheOperator()
{
    QFETCH(QString, action);
    // The padding makes the file far larger than the 64 bytes allowed below, so writing its
    // contents again cannot succeed.
    QVERIFY(writeLayerIni(layerPath("Oak"), {{"SerialNumber", 6}, {"PowerSpeed", 12}, {"Pad", QString(300, 'p')}}));
    // The lambda runs at once, so the original bytes are kept as a constant. They are read before
    // the widget exists, and the comparison at the end is byte for byte.
    const auto before = [] {
        QFile file(layerPath("Oak"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    MaterialParWidget *w = make();
    select(6);
    QSignalSpy saved(w, &MaterialParWidget::paramsSaved);
    QSignalSpy named(w, &MaterialParWidget::sendFileName);
    QSignalSpy refreshed(w, &MaterialParWidget::needRefreshLayerList);
    {
        // The limit applies only inside this block. It has to end before the checks, so that they
        // run under normal conditions.
        FileSizeLimit limit(64);
        // If the limit could not be set, the writes would succeed and the test would say nothing
        // about failures, so it stops here.
        QVERIFY(limit.active());
        if (action == "save") {
            w->PowerSpinBox->setValue(80);
            w->SaveBtn->click();
        } else if (action == "colour") {
            QVERIFY(!w->setRowColor(6, QColor(Qt::red)));
        } else {
            w->applyMaterialParams({{"Power", 10}}, QStringLiteral("Walnut"));
        }
    }
    // The intake would rename Oak to Walnut, so the message names the new path. The old file must
    // stay until the new one is complete, which is why Oak.ini has to be the only file left.
    const QString path = action == "intake" ? layerPath("Walnut") : layerPath("Oak");
    QCOMPARE(m_messages, QStringList{QStringLiteral("图层文件写入失败：%1").arg(path)});
    QCOMPARE(saved.size(), 0);
    QCOMPARE(named.size(), 0);
    QCOMPARE(refreshed.size(), 0);
    // The file is whole and where it was.
    QCOMPARE(folderListing(), QStringList{"Oak.ini"});
    QFile file(layerPath("Oak"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void TestMaterialParWidget::libraryWindowHandsAnEntryToTheSelectedLayer()
{
    const QString library = QDir::tempPath() + QStringLiteral("/Shop.cot");
    // The library nests three levels: material Glass, thickness 2.00 mm and entry Frost with its
    // parameters. The tree in the library window is walked in the same order below.
    QVERIFY(MaterialLibrary::write(library, {{QStringLiteral("Glass"),
                                              {{QStringLiteral("2.00 mm"),
                                                {{QStringLiteral("Frost"), CuttingParams({{"Power", 44}, {"Speed", 900}})}}}}}}));
    QVERIFY(MaterialLibrary::writeLibraryList({library}));
    // The temporary QSettings writes its file when it is destroyed at the end of this statement,
    // so the choice of library is on disk before the window is opened.
    QSettings(MaterialLibrary::historyPath(), QSettings::IniFormat)
        .setValue(QStringLiteral("LastState/SelectedLibraryName"), QStringLiteral("Shop"));
    MaterialParWidget *w = make();
    w->show();
    QVERIFY(!w->ImportMParamsBtn->isHidden());
    w->ImportMParamsBtn->click();
    MaterialDepotWidget *depot = w->materialDepotWidget();
    QVERIFY(depot->isVisible());
    QVERIFY(!depot->ImportBtn->isHidden());
    QVERIFY(depot->ObjectParameterImportBtn->isHidden());
    QCOMPARE(depot->currentLibraryPath(), library);

    // The row is selected after the library window has opened, so the import must use the row that
    // is current when the button is clicked.
    select(7);
    const QModelIndex glass = depot->treeModel()->index(0, 0);
    // The inner index is the thickness under Glass and the outer one its first child, the Frost
    // entry. Only an entry carries parameters to import.
    depot->treeView->setCurrentIndex(depot->treeModel()->index(0, 0, depot->treeModel()->index(0, 0, glass)));
    depot->ImportBtn->click();
    const QJsonObject ini = readLayerIni(layerPath(QStringLiteral("Frost")));
    QCOMPARE(ini.value("SerialNumber").toString(), QStringLiteral("7"));
    QCOMPARE(ini.value("PowerSpeed").toString(), QStringLiteral("44"));

    // Saving the table closes its library window.
    w->SaveBtn->click();
    QVERIFY(!depot->isVisible());
    // The history file names Shop as the last library, so it is removed to keep later runs from
    // starting with that choice.
    QFile::remove(MaterialLibrary::historyPath());
}

// The moc file is included at the end because the class with Q_OBJECT is defined in this source
// file and not in a header, and its generated code needs the full class definition.
VARNEX_TEST_MAIN(TestMaterialParWidget)
#include "tst_materialparwidget.moc"
