/*
 * Operates the text element dialog through its child widgets, found by object name, and checks
 * what it shows, what its records hold and what it announces. init() clears the project, builds a
 * dialog and selects a new "HELLO" shape, because OK acts on the selected shape. A new element
 * leaves through sendItemName; when showFixText() has opened an existing one, OK writes it into
 * the shape and sends sendChangedItemName instead. The remaining tests cover the serial number,
 * date and file pages, whose settings are read back with getSerialParam(), getDateParam() and
 * getFileParam().
 */
#include "ConfigSettings.h"
#include "Gravcore.h"
#include "PrivateProertyBar/ElementFileReader.h"
#include "PrivateProertyBar/TextElementsWidget.h"
#include "ServiceManage.h"
#include "TestEnvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGraphicsItem>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <memory>

using Cells = QMap<int, QMap<int, QString>>;
// Lets the cells of a table travel in a test data column. The alias is needed because the commas
// in the full type would split the macro's argument.
Q_DECLARE_METATYPE(Cells)

class TestTextElementsWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void serialPreviewFollowsThePage_data();
    void serialPreviewFollowsThePage();
    void currentSerialAboveTheHighestIsRefused();
    void formatBuilderUsesTheDelimiterLeftOfEachUnit_data();
    void formatBuilderUsesTheDelimiterLeftOfEachUnit();
    void offsetsApplyInCalendarOrder_data();
    void offsetsApplyInCalendarOrder();
    void numberFieldsTakeNoSignOrThirdDecimal_data();
    void numberFieldsTakeNoSignOrThirdDecimal();
    void fieldsThatHoldNoWholeNumberCountAsZero();
    void okWithNothingSelectedKeepsTheDialogOpen();
    void okAddsTheChosenKind();
    void changedElementIsWrittenIntoTheShape_data();
    void changedElementIsWrittenIntoTheShape();
    void lineBreakOpensEmptyAndDisabled();
    void elementFilesAreReadAsText_data();
    void elementFilesAreReadAsText();
    void fileEditedAfterTheFirstReadIsReadAgain();
    void unreadableFileGivesNoElement_data();
    void unreadableFileGivesNoElement();

private:
    // Stops the whole run with the widget's name when it is not found, so callers may use the
    // result without a null check.
    template <typename T> T *child(const char *name) const
    {
        T *w = m_dialog->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no %s", name);
        return w;
    }
    QLineEdit *edit(const char *name) const { return child<QLineEdit>(name); }
    QGraphicsItem *addText(const QString &text);
    void select(QGraphicsItem *item);

    Gravcore *m_core = nullptr;
    std::unique_ptr<TextElementsWidget> m_dialog;
    // Not owned here, and good for one test: init() starts a new project and puts a new shape in
    // its place.
    QGraphicsItem *m_item = nullptr;
};

void TestTextElementsWidget::initTestCase()
{
    m_core = new Gravcore(this);
    m_core->CreateGraphicsView();
    m_core->setUndoStack(new QUndoStack(this));
    ServiceManage::Register(m_core, QStringLiteral("Gravcore"));
}

void TestTextElementsWidget::init()
{
    // Removes the shapes of the previous test, so that the one added below is the one the dialog
    // works on.
    m_core->newProject();
    m_dialog = std::make_unique<TextElementsWidget>();
    m_dialog->InitWidgetValue();
    m_item = addText(QStringLiteral("HELLO"));
    select(m_item);
}

void TestTextElementsWidget::cleanup()
{
    m_dialog.reset();
}

// Takes the new shape from the itemAdded signal, so the spy must exist before the text is added.
// Gives null when no signal came.
QGraphicsItem *TestTextElementsWidget::addText(const QString &text)
{
    QSignalSpy spy(m_core, &Gravcore::itemAdded);
    m_core->addTextToScene(text);
    return spy.isEmpty() ? nullptr : spy.last().value(0).value<QGraphicsItem *>();
}

// Clears the selection before choosing, so at most the given item is selected afterwards; null
// leaves nothing selected. The signal is sent by hand, so that listeners are told in the null case
// too.
void TestTextElementsWidget::select(QGraphicsItem *item)
{
    m_core->setSelected(nullptr, false);
    if (item)
        item->setSelected(true);
    emit m_core->itemSelected();
}

void TestTextElementsWidget::serialPreviewFollowsThePage_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("bits");
    QTest::addColumn<QString>("fill");
    QTest::addColumn<QString>("base");
    QTest::addColumn<bool>("dropZeros");
    QTest::addColumn<QString>("shown");
    QTest::newRow("padded") << "43" << "4" << "0" << "10" << false << "0043";
    QTest::newRow("leading zeros dropped") << "43" << "4" << "0" << "10" << true << "43";
    // 255 is FF in base 16, filled up to four places. In the binary row below, 5 is 101 and fills
    // up to 000101.
    QTest::newRow("hexadecimal upper case") << "255" << "4" << "0" << "16" << false << "00FF";
    // The digit count is a minimum: a longer number is shown whole and not cut.
    QTest::newRow("wider than the digits") << "12345" << "4" << "0" << "10" << false << "12345";
    // The fill field holds an index and not the character itself. One digit in three places leaves
    // two to fill, hence AA5.
    QTest::newRow("fill 17 is the letter A") << "5" << "3" << "17" << "10" << false << "AA5";
    QTest::newRow("binary") << "5" << "6" << "0" << "2" << false << "000101";
}

void TestTextElementsWidget::serialPreviewFollowsThePage()
{
    QFETCH(QString, current);
    QFETCH(QString, bits);
    QFETCH(QString, fill);
    QFETCH(QString, base);
    QFETCH(bool, dropZeros);
    QFETCH(QString, shown);
    // The kind is chosen first, so that the fields below feed the preview.
    child<QRadioButton>("SerialNumberRBtn")->click();
    // Raised before the current number is set, because 12345 would be above the 9999 that the page
    // starts with.
    edit("MaximumSeqNumLineEdit")->setText(QStringLiteral("99999"));
    edit("CurrentSeqNumLineEdit")->setText(current);
    edit("FillInlineEdit")->setText(fill);
    edit("SeqBitlineEdit")->setText(bits);
    // setText() does not send textEdited, the signal of a user's typing, so it is sent by hand
    // here.
    emit edit("SeqBitlineEdit")->textEdited(bits);
    child<QComboBox>("BaseSystemComboBox")->setCurrentText(base);
    child<QCheckBox>("removeZeroCB")->setChecked(dropZeros);
    QCOMPARE(edit("TextLineEdit")->text(), shown);
    // The text of a serial number is computed, so the field is closed to typing.
    QVERIFY(!edit("TextLineEdit")->isEnabled());

    // The element announced on OK carries the same text and a record of the page.
    QSignalSpy added(m_dialog.get(), &TextElementsWidget::sendItemName);
    child<QPushButton>("OKBtn")->click();
    QCOMPARE(added.size(), 1);
    QCOMPARE(added.last().value(0).value<TextSelectMode>(), SerialNumber);
    QCOMPARE(added.last().value(1).toString(), shown);
    s_serialNumber record;
    m_dialog->getSerialParam(record);
    // The record keeps the plain number: for "43" it holds 43, while the preview shows 0043.
    QCOMPARE(record.current, current.toInt());
    QCOMPARE(record.system, base.toInt());
    QCOMPARE(record.end, 99999);
}

void TestTextElementsWidget::currentSerialAboveTheHighestIsRefused()
{
    child<QRadioButton>("SerialNumberRBtn")->click();
    QLineEdit *current = edit("CurrentSeqNumLineEdit");
    current->clear();
    // Real key presses send textEdited after each character, which is how a user's typing reaches
    // the check.
    QTest::keyClicks(current, QStringLiteral("12"));
    QCOMPARE(current->text(), QStringLiteral("12"));
    QCOMPARE(edit("TextLineEdit")->text(), QStringLiteral("0012"));
    // 123 and 1234 are still accepted; the last key would make 12345 and is taken back.
    QTest::keyClicks(current, QStringLiteral("345"));
    // 12345 is above 9999: the last accepted value comes back.
    QCOMPARE(current->text(), QStringLiteral("1234"));
    current->setText(QStringLiteral("1234"));
    // 10000 is the first value above the limit of 9999, reported here without typing it.
    emit current->textEdited(QStringLiteral("10000"));
    QCOMPARE(current->text(), QStringLiteral("1234"));
}

void TestTextElementsWidget::formatBuilderUsesTheDelimiterLeftOfEachUnit_data()
{
    QTest::addColumn<QStringList>("units");
    QTest::addColumn<QStringList>("delimiters");
    QTest::addColumn<QString>("format");
    // The units are year, month and day. Delimiter i stands between unit i and unit i + 1, so
    // three units need two delimiters.
    QTest::newRow("date") << QStringList{"年", "月", "日"} << QStringList{"-", "-"} << "yyyy-MM-dd";
    // The first choice means "none". The delimiter after it would open the format, so it is
    // dropped.
    QTest::newRow("no leading delimiter") << QStringList{"无", "年"} << QStringList{"-"} << "yyyy";
    // "/" stands left of the skipped unit and goes with it; ":" stands left of the month and
    // stays.
    QTest::newRow("skipped unit keeps the next delimiter") << QStringList{"年", "无", "月"} << QStringList{"/", ":"}
                                                           << "yyyy:MM";
    QTest::newRow("time") << QStringList{"时", "分", "秒"} << QStringList{":", ":"} << "hh:mm:ss";
    QTest::newRow("nothing") << QStringList{} << QStringList{} << "";
}

void TestTextElementsWidget::formatBuilderUsesTheDelimiterLeftOfEachUnit()
{
    QFETCH(QStringList, units);
    QFETCH(QStringList, delimiters);
    QFETCH(QString, format);
    // The object names count from 1, the lists from 0: units.at(0) goes into contentCB1.
    for (int i = 0; i < units.size(); ++i)
        child<QComboBox>(QStringLiteral("contentCB%1").arg(i + 1).toLatin1())->setCurrentText(units.at(i));
    for (int i = 0; i < delimiters.size(); ++i)
        child<QComboBox>(QStringLiteral("delimiterCB%1").arg(i + 1).toLatin1())->setCurrentText(delimiters.at(i));
    QCOMPARE(m_dialog->generateCustomTimeFormat(), format);

    auto *formats = child<QListWidget>("listWidget");
    const int before = formats->count();
    child<QPushButton>("addBtn")->click();
    // An empty format adds no row to the list.
    QCOMPARE(formats->count(), before + (format.isEmpty() ? 0 : 1));
    if (!format.isEmpty()) {
        // The added format becomes the current row, which is where getDateParam() finds its value,
        // and the builder goes back to its first choice for the next format.
        QCOMPARE(formats->currentItem()->text(), format);
        QCOMPARE(child<QComboBox>("contentCB1")->currentIndex(), 0);
        s_datetime record;
        QCOMPARE(m_dialog->getDateParam(record).value, format);
    }
}

void TestTextElementsWidget::offsetsApplyInCalendarOrder_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QStringList>("offsets"); // years, months, days, hours, minutes, seconds
    QTest::addColumn<QDateTime>("result");
    const QTime noon(12, 0);
    // 31 January plus one month has no such day in February and stops at the 29th, the last one in
    // 2024.
    QTest::newRow("month into a leap February") << QDateTime(QDate(2024, 1, 31), noon)
                                                << QStringList{"0", "1", "0", "0", "0", "0"}
                                                << QDateTime(QDate(2024, 2, 29), noon);
    // 2025 has no 29 February, so the result falls back to the 28th.
    QTest::newRow("year from a leap day") << QDateTime(QDate(2024, 2, 29), noon)
                                          << QStringList{"1", "0", "0", "0", "0", "0"}
                                          << QDateTime(QDate(2025, 2, 28), noon);
    // The order shows here: one month takes 30 January to 29 February, and one day more gives 1
    // March. Days before months would end on 29 February.
    QTest::newRow("months before days") << QDateTime(QDate(2024, 1, 30), noon)
                                        << QStringList{"0", "1", "1", "0", "0", "0"}
                                        << QDateTime(QDate(2024, 3, 1), noon);
    // 24 of the 30 hours lead to 20:00 on 2 March, and the other 6 pass midnight into 3 March at
    // 02:00.
    QTest::newRow("thirty hours") << QDateTime(QDate(2024, 3, 1), QTime(20, 0))
                                  << QStringList{"0", "0", "0", "30", "0", "0"}
                                  << QDateTime(QDate(2024, 3, 3), QTime(2, 0));
    // One minute leads to 00:00:30 on the next day and 45 seconds to 00:01:15. The empty fields
    // count as no offset.
    QTest::newRow("minutes and seconds") << QDateTime(QDate(2024, 3, 1), QTime(23, 59, 30))
                                         << QStringList{QString(), QString(), QString(), QString(), "1", "45"}
                                         << QDateTime(QDate(2024, 3, 2), QTime(0, 1, 15));
    // 1.5 days is not rounded to a whole number but left out, while the 2 hours beside it still
    // apply.
    QTest::newRow("a decimal offset is skipped") << QDateTime(QDate(2024, 3, 1), noon)
                                                 << QStringList{"0", "0", "1.5", "2", "0", "0"}
                                                 << QDateTime(QDate(2024, 3, 1), QTime(14, 0));
}

void TestTextElementsWidget::offsetsApplyInCalendarOrder()
{
    QFETCH(QDateTime, start);
    QFETCH(QStringList, offsets);
    QFETCH(QDateTime, result);
    // The fields stand in the order of the offsets column, because the loop pairs them by index.
    const char *names[] = {"AnnualOffsetLE", "MoonOffsetLE", "DayOffsetLE",
                           "HourOffsetLE",   "MinOffsetLE",  "SecondOffsetLE"};
    for (int i = 0; i < 6; ++i)
        edit(names[i])->setText(offsets.at(i));
    QDateTime t = start;
    // Changes the time it is given, so the start value is copied first.
    m_dialog->dataOffset(t);
    QCOMPARE(t, result);
}

void TestTextElementsWidget::numberFieldsTakeNoSignOrThirdDecimal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("whole") << "12" << true;
    QTest::newRow("one decimal") << "12.5" << true;
    QTest::newRow("two decimals") << "12.34" << true;
    QTest::newRow("leading point") << ".5" << true;
    QTest::newRow("minus") << "-1" << false;
    QTest::newRow("three decimals") << "1.234" << false;
    QTest::newRow("plus") << "+3" << false;
}

void TestTextElementsWidget::numberFieldsTakeNoSignOrThirdDecimal()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    // Four fields from the date, serial number and file settings must follow the same input rule.
    for (const char *name : {"AnnualOffsetLE", "MinimumSeqNumLineEdit", "CurrentRowLE", "SeqSteplineEdit"}) {
        QLineEdit *e = edit(name);
        // The fields may hold a value already; typing after it would spoil the comparison.
        e->clear();
        QTest::keyClicks(e, text);
        // For refused input the check is just that the field differs from what was typed; what
        // remains in it is left open.
        QCOMPARE(e->text() == text, accepted);
    }
}

void TestTextElementsWidget::fieldsThatHoldNoWholeNumberCountAsZero()
{
    // setText() is not held back by input rules for typing, so a value that a record cannot hold
    // as a whole number gets into the field.
    edit("SeqSteplineEdit")->setText(QStringLiteral("2.5"));
    edit("MinimumSeqNumLineEdit")->clear();
    // A number broken off after its point, as it stands while someone is still typing.
    edit("CurrentRowLE")->setText(QStringLiteral("1."));
    edit("DayOffsetLE")->setText(QStringLiteral("3.25"));
    s_serialNumber serial;
    // A value set beforehand shows that the empty field writes 0 into the record and does not
    // leave the old content.
    serial.start = 77;
    m_dialog->getSerialParam(serial);
    QCOMPARE(serial.step, 0);
    QCOMPARE(serial.start, 0);
    // The digit count was not touched, so this is the page's starting value, the same 4 places as
    // in "0012".
    QCOMPARE(serial.bits, 4);
    s_fileRead read;
    QCOMPARE(m_dialog->getFileParam(read).current, 0);
    s_datetime date;
    // 3.25 days becomes 0 and not 3: the fraction is not cut off, the whole entry is dropped.
    QCOMPARE(m_dialog->getDateParam(date).offsetDay, 0);
    QVERIFY(!date.bNow);
    QCOMPARE(date.type, 0);
}

void TestTextElementsWidget::okWithNothingSelectedKeepsTheDialogOpen()
{
    // Takes back the selection made by init(), so OK has no shape to work on.
    select(nullptr);
    // The dialog has to be shown, otherwise the visibility checks below would say nothing.
    m_dialog->show();
    QSignalSpy added(m_dialog.get(), &TextElementsWidget::sendItemName);
    QSignalSpy changed(m_dialog.get(), &TextElementsWidget::sendChangedItemName);
    child<QPushButton>("OKBtn")->click();
    QVERIFY(m_dialog->isVisible());
    // Neither signal may be sent: there is no shape for a new element and none whose element could
    // change.
    QVERIFY(added.isEmpty() && changed.isEmpty());
    // Cancel answers nothing either.
    child<QPushButton>("CancelBtn")->click();
    QVERIFY(!m_dialog->isVisible());
    QVERIFY(added.isEmpty() && changed.isEmpty());
}

void TestTextElementsWidget::okAddsTheChosenKind()
{
    QSignalSpy added(m_dialog.get(), &TextElementsWidget::sendItemName);
    m_dialog->show();
    // The trailing space belongs to the text and must arrive untrimmed.
    edit("TextLineEdit")->setText(QStringLiteral("Lot "));
    child<QPushButton>("OKBtn")->click();
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(added.size(), 1);
    QCOMPARE(added.last().value(0).value<TextSelectMode>(), FixText);
    QCOMPARE(added.last().value(1).toString(), QStringLiteral("Lot "));

    // Puts the dialog back to its starting state, so the same object can serve a second round.
    m_dialog->InitWidgetValue();
    child<QRadioButton>("DateRBtn")->click();
    // Choosing another format changes what the record will hold, not the preview already written:
    // the text stays in yyyy/MM/dd while the record says yyyyMMdd.
    child<QListWidget>("listWidget")->setCurrentRow(9); // yyyyMMdd
    child<QPushButton>("OKBtn")->click();
    QCOMPARE(added.last().value(0).value<TextSelectMode>(), Date);
    // The preview was written when the kind was chosen, with the format current then.
    QCOMPARE(added.last().value(1).toString(),
             QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
    s_datetime record;
    QCOMPARE(m_dialog->getDateParam(record).value, QStringLiteral("yyyyMMdd"));

    // Ctrl+O is the OK button.
    m_dialog->InitWidgetValue();
    // A shortcut works in a shown and active window, so both are arranged before the key is sent.
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    m_dialog->activateWindow();
    QTest::keyClick(m_dialog.get(), Qt::Key_O, Qt::ControlModifier);
    // Third in this test, after the fixed text and the date. Its text is that of the shape
    // selected in init().
    QCOMPARE(added.size(), 3);
    QCOMPARE(added.last().value(1).toString(), QStringLiteral("HELLO"));
}

void TestTextElementsWidget::changedElementIsWrittenIntoTheShape_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    // The kind is also the key under which the text is stored in the shape. The caption is the
    // kind's Chinese name, a colon and the text.
    QTest::newRow("fixed text") << 0 << "ABC" << "固定文本:ABC";
    QTest::newRow("serial") << 1 << "007" << "序列号:007";
}

void TestTextElementsWidget::changedElementIsWrittenIntoTheShape()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    // Works on a copy of the shape's parameters; nothing reaches the shape before setTextParam().
    s_textParam p = m_core->getTextParam(m_item);
    p.rules.textList.clear();
    for (const char *e : {"a", "b", "c", "d", "e"})
        p.rules.textList.append({{0, QString::fromLatin1(e)}});
    // The extra records are filed under the element's position. This one at position 2 does not
    // match the fixed text there and has to be gone after the change.
    p.rules.dateList.insert(2, s_datetime());
    m_core->setTextParam(m_item, p);

    // Opens the dialog on the element at position 2 and switches it to edit mode, so OK replaces
    // that element instead of adding one.
    m_dialog->showFixText(2, QStringLiteral("c"));
    if (kind == 1) {
        child<QRadioButton>("SerialNumberRBtn")->click();
        // 7 filled up to the three places set below gives the expected "007".
        edit("CurrentSeqNumLineEdit")->setText(QStringLiteral("7"));
        edit("SeqBitlineEdit")->setText(QStringLiteral("3"));
    } else {
        edit("TextLineEdit")->setText(text);
    }
    QSignalSpy changed(m_dialog.get(), &TextElementsWidget::sendChangedItemName);
    child<QPushButton>("OKBtn")->click();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.last().value(0).toInt(), kind);
    QCOMPARE(changed.last().value(1).toString(), text);
    QCOMPARE(changed.last().value(2).toString(), caption);
    // Read anew from the shape, because the copy above does not follow what the dialog writes.
    const s_textRule rule = m_core->getTextParam(m_item).rules;
    QCOMPARE(rule.textList.size(), 5);
    // Replaced in place: still five elements, with one entry under the new kind and none left
    // under the old.
    QCOMPARE(rule.textList.at(2), (QMap<int, QString>{{kind, text}}));
    QCOMPARE(rule.textList.at(3), (QMap<int, QString>{{0, "d"}}));
    // A serial number record exists at this position when the new kind is the serial number, and
    // not for fixed text.
    QCOMPARE(rule.serialList.contains(2), kind == 1);
    if (kind == 1)
        QCOMPARE(rule.serialList.value(2).current, 7);
    // The date record that stood there belonged to no element of its kind any more.
    QVERIFY(!rule.dateList.contains(2));
    // The change is finished after OK, so the next one adds an element again.
    QVERIFY(!m_dialog->isEditMode());
}

void TestTextElementsWidget::lineBreakOpensEmptyAndDisabled()
{
    // A line break is stored as an element like the others but has no text to edit, so the field
    // stays empty and closed while edit mode is on.
    m_dialog->showFixText(1, QStringLiteral("\n"));
    QVERIFY(edit("TextLineEdit")->text().isEmpty());
    QVERIFY(!edit("TextLineEdit")->isEnabled());
    QVERIFY(m_dialog->isEditMode());
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("变量文本"));
}

void TestTextElementsWidget::elementFilesAreReadAsText_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<Cells>("cells");
    QTest::addColumn<QString>("label");
    // The label, and later the text announced on OK, is the first line of the file, or the first
    // cell of a table.
    QTest::newRow("text without its empty lines")
        << "lines.txt" << "txt" << QStringList{"A", "B", "第三行"} << Cells{} << "A";
    // Row 2 is left out, yet the following row keeps its number 3. The empty second field of that
    // row stays as an empty string, so "5" remains in column 2.
    QTest::newRow("GBK CSV keeps empty fields and row numbers")
        << "parts_gbk.csv" << "excel" << QStringList{}
        << Cells{{0, {{0, "名称"}, {1, "数量"}}}, {1, {{0, "螺丝"}, {1, "10"}}}, {3, {{0, "垫片"}, {1, ""}, {2, "5"}}}}
        << "名称";
    // The first used cell becomes row 0, column 0. Unlike in the CSV, the empty row 2 is kept
    // here, filled with empty strings.
    QTest::newRow("workbook from its used range")
        << "offset.xlsx" << "excel" << QStringList{}
        << Cells{{0, {{0, "SN-1"}, {1, ""}, {2, "tail"}}},
                 {1, {{0, "B"}, {1, "42"}, {2, "z"}}},
                 {2, {{0, ""}, {1, ""}, {2, ""}}},
                 {3, {{0, "after gap"}, {1, ""}, {2, ""}}}}
        << "SN-1";
}

void TestTextElementsWidget::elementFilesAreReadAsText()
{
    QFETCH(QString, file);
    QFETCH(QString, type);
    QFETCH(QStringList, lines);
    QFETCH(Cells, cells);
    QFETCH(QString, label);
    // The samples are read from the source tree, not from the folder the tests write to.
    const QString path = TestEnvironment::sourcePath(QStringLiteral("app/textelementswidget/fixtures/") + file);
    child<QRadioButton>("FileRBtn")->click();
    m_dialog->openElementFile(path);
    QCOMPARE(m_dialog->currentFileType(), type);
    QCOMPARE(child<QLabel>("FileContentLabel")->text(), label);
    QCOMPARE(edit("fileReadPath")->text(), path);
    s_fileRead read;
    m_dialog->getFileParam(read);
    QCOMPARE(read.fileType, type);
    QCOMPARE(read.lines, lines);
    // A table fills rows and leaves lines empty; a text file does the opposite. Comparing both
    // shows that the kinds are not mixed.
    QCOMPARE(read.rows, cells);
    QCOMPARE(read.filePath, path);
    // Starting over at the end of the file is the setting the page begins with.
    QVERIFY(read.cycle);

    QSignalSpy added(m_dialog.get(), &TextElementsWidget::sendItemName);
    child<QPushButton>("OKBtn")->click();
    QCOMPARE(added.size(), 1);
    QCOMPARE(added.last().value(0).value<TextSelectMode>(), FileRead);
    QCOMPARE(added.last().value(1).toString(), label);
}

void TestTextElementsWidget::fileEditedAfterTheFirstReadIsReadAgain()
{
    // The extension is in capitals, and the type must still come out as "txt".
    const QString path = TestEnvironment::root() + QStringLiteral("/Data.TXT");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("one\n");
    // Closing writes out the buffered bytes; the dialog would otherwise find an empty file.
    f.close();
    m_dialog->openElementFile(path);
    QCOMPARE(m_dialog->currentFileType(), QStringLiteral("txt"));
    QCOMPARE(child<QLabel>("FileContentLabel")->text(), QStringLiteral("one"));

    // WriteOnly empties the file before writing, so nothing of "one" is left in it.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("first\nsecond\n");
    f.close();
    // The path is the same as before, so content remembered by name alone would still show "one".
    m_dialog->openElementFile(path);
    QCOMPARE(child<QLabel>("FileContentLabel")->text(), QStringLiteral("first"));
    s_fileRead read;
    QCOMPARE(m_dialog->getFileParam(read).lines, (QStringList{"first", "second"}));
}

void TestTextElementsWidget::unreadableFileGivesNoElement_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    // The reason is a part of the message, not the whole: "cannot open file" here, "cannot read
    // table" and "a million" in the last two rows.
    QTest::newRow("missing") << "missing.txt" << "无法打开文件";
    QTest::newRow("over 64 MiB") << "huge.csv" << "64 MiB";
    QTest::newRow("no workbook") << "broken.xlsx" << "无法读取表格";
    QTest::newRow("range over a million cells") << "fixtures/sparse.xlsx" << "一百万";
}

void TestTextElementsWidget::unreadableFileGivesNoElement()
{
    QFETCH(QString, file);
    QFETCH(QString, reason);
    const QString root = TestEnvironment::root();
    {
        QFile huge(root + QStringLiteral("/huge.csv"));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // One byte more than the reader accepts. Setting the size avoids writing 64 MiB of
        // content.
        QVERIFY(huge.resize(ElementFileReader::MaxBytes + 1));
        QFile broken(root + QStringLiteral("/broken.xlsx"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // Starts with the signature of a zip archive, which a workbook is, but nothing usable
        // follows.
        broken.write("PK\x03\x04 not a zip");
    }
    // Samples come from the source tree, made files from the test folder. "missing.txt" is created
    // nowhere, so its path leads to no file.
    const QString path = file.startsWith(QLatin1String("fixtures/"))
                             ? TestEnvironment::sourcePath(QStringLiteral("app/textelementswidget/") + file)
                             : root + QLatin1Char('/') + file;
    // A good file first: its content must not survive the failed read.
    m_dialog->openElementFile(TestEnvironment::sourcePath(QStringLiteral("app/textelementswidget/fixtures/lines.txt")));
    child<QRadioButton>("FileRBtn")->click();
    m_dialog->show();
    m_dialog->openElementFile(path);
    QVERIFY2(child<QLabel>("FileContentLabel")->text().contains(reason),
             qPrintable(child<QLabel>("FileContentLabel")->text()));
    // A new record, so lines or rows found in it could have come from the dialog alone.
    s_fileRead read;
    m_dialog->getFileParam(read);
    QVERIFY(read.lines.isEmpty());
    QVERIFY(read.rows.isEmpty());

    QSignalSpy added(m_dialog.get(), &TextElementsWidget::sendItemName);
    child<QPushButton>("OKBtn")->click();
    // With no element to offer, OK announces nothing and leaves the dialog open, so that another
    // file can be chosen.
    QVERIFY(added.isEmpty());
    QVERIFY(m_dialog->isVisible());
}

VARNEX_TEST_MAIN(TestTextElementsWidget)
#include "tst_textelementswidget.moc"
