#include "ConfigSettings.h"
#include "Gravcore.h"
#include "PrivateProertyBar/TextElementsWidget.h"
#include "PrivateProertyBar/VariableTextWidget.h"
#include "ServiceManage.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QDialog>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <memory>

using Elements = QList<QMap<int, QString>>;
Q_DECLARE_METATYPE(Elements)

namespace {
QMap<int, QString> el(int kind, const QString &text)
{
    QMap<int, QString> m;
    m.insert(kind, text);
    return m;
}
s_serialNumber serial(int current)
{
    s_serialNumber s;
    s.current = current;
    s.bits = 4;
    return s;
}
s_datetime date(const QString &format)
{
    s_datetime d;
    d.value = format;
    return d;
}
s_fileRead file(const QString &path)
{
    s_fileRead f;
    f.filePath = path;
    return f;
}
} // namespace

class TestVariableTextWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rowsAreRebuiltFromTheShapesRules_data();
    void rowsAreRebuiltFromTheShapesRules();
    void insertedSerialReplacesAPlainText();
    void insertedRecordIsKeyedByItsPosition();
    void insertedTimeIsStoredAsADate();
    void previewJoinsNamesAndLineBreaks();
    void movingUpCarriesTheRecordAlong();
    void movingAcrossKindsLeavesNoStrayRecord();
    void movingPastTheEndsChangesNothing();
    void deletingReKeysTheLaterRecords();
    void deletingTheOnlyElementLeavesABlank();
    void lineBreakIsAppendedOrReplacesAPlainText();
    void typedTextChangesOnlyAPlainText();
    void rulesOfAnEarlierShapeNeverReachTheSelectedOne();
    void buttonColumnHoldsItsLongestText();
    void changedElementIsTakenBackIntoTheRow();
    void doubleClickOpensTheDialogForTheElement();
    void moveItemMovesOrSwaps();
    void swappingOutOfRangeChangesNothing();
    void unsavedArrayStartsAfreshNextTime();

private:
    QGraphicsItem *addText(const QString &text);
    void select(QGraphicsItem *item);
    void setRules(QGraphicsItem *item, const Elements &list, const QMap<int, s_serialNumber> &serials = {},
                  const QMap<int, s_datetime> &dates = {}, const QMap<int, s_fileRead> &files = {});
    s_textRule rules(QGraphicsItem *item) { return m_core->getTextParam(item).rules; }
    QListWidget *list() const { return m_list->findChild<QListWidget *>(QStringLiteral("listWidget")); }
    QStringList rowTexts() const;
    QList<int> rowIndexes() const;
    void click(const char *button) { m_list->findChild<QPushButton *>(QLatin1String(button))->click(); }

    Gravcore *m_core = nullptr;
    std::unique_ptr<VariableTextWidget> m_list;
    QGraphicsItem *m_item = nullptr;
};

void TestVariableTextWidget::initTestCase()
{
    m_core = new Gravcore(this);
    m_core->CreateGraphicsView();
    m_core->setUndoStack(new QUndoStack(this));
    ServiceManage::Register(m_core, QStringLiteral("Gravcore"));
    auto *settings = new ConfigSettings(TestEnvironment::root() + QStringLiteral("/SystemSeting.ini"), this);
    ServiceManage::Register(settings, QStringLiteral("ConfigSettings"));
}

void TestVariableTextWidget::init()
{
    m_core->newProject();
    m_list = std::make_unique<VariableTextWidget>();
    m_item = addText(QStringLiteral("HELLO"));
    QVERIFY(m_item);
    select(m_item);
}

void TestVariableTextWidget::cleanup()
{
    m_list.reset();
}

QGraphicsItem *TestVariableTextWidget::addText(const QString &text)
{
    QSignalSpy spy(m_core, &Gravcore::itemAdded);
    m_core->addTextToScene(text);
    return spy.isEmpty() ? nullptr : spy.last().value(0).value<QGraphicsItem *>();
}

void TestVariableTextWidget::select(QGraphicsItem *item)
{
    m_core->setSelected(nullptr, false);
    if (item)
        item->setSelected(true);
    emit m_core->itemSelected();
}

void TestVariableTextWidget::setRules(QGraphicsItem *item, const Elements &list,
                                      const QMap<int, s_serialNumber> &serials, const QMap<int, s_datetime> &dates,
                                      const QMap<int, s_fileRead> &files)
{
    s_textParam p = m_core->getTextParam(item);
    p.rules.textList = list;
    p.rules.serialList = serials;
    p.rules.dateList = dates;
    p.rules.fileread = files;
    m_core->setTextParam(item, p);
    select(item);
}

QStringList TestVariableTextWidget::rowTexts() const
{
    QStringList texts;
    for (int i = 0; i < list()->count(); ++i)
        texts << list()->item(i)->text();
    return texts;
}

QList<int> TestVariableTextWidget::rowIndexes() const
{
    QList<int> indexes;
    for (int i = 0; i < list()->count(); ++i)
        indexes << list()->item(i)->data(Qt::UserRole + 2).toInt();
    return indexes;
}

void TestVariableTextWidget::rowsAreRebuiltFromTheShapesRules_data()
{
    QTest::addColumn<Elements>("elements");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("plain text has no rows") << Elements{el(0, "HELLO")} << QStringList{};
    QTest::newRow("fixed and serial") << Elements{el(0, "HELLO"), el(1, "0001")}
                                      << QStringList{"固定文本:HELLO", "序列号:0001"};
    QTest::newRow("single serial is listed") << Elements{el(1, "0001")} << QStringList{"序列号:0001"};
    QTest::newRow("line break") << Elements{el(0, "A"), el(0, "\n")} << QStringList{"固定文本:A", "固定文本:..."};
    QTest::newRow("rebuilt names of other kinds")
        << Elements{el(5, "s"), el(6, "t"), el(10, "c"), el(12, "x"), el(-1, "y"), QMap<int, QString>()}
        << QStringList{"系统变量:s", "跳变:t", "自定义输入:c", "未知类型:x", "未知类型:y", "未知类型:"};
}

void TestVariableTextWidget::rowsAreRebuiltFromTheShapesRules()
{
    QFETCH(Elements, elements);
    QFETCH(QStringList, rows);
    setRules(m_item, elements);
    QCOMPARE(rowTexts(), rows);
    QCOMPARE(m_list->rows(), rows.size());
    if (!rows.isEmpty()) {
        QCOMPARE(list()->currentRow(), rows.size() - 1);
        QCOMPARE(rowIndexes().last(), rows.size() - 1);
    }
    // Rebuilding reads; it never writes.
    QCOMPARE(rules(m_item).textList, elements);
}

void TestVariableTextWidget::insertedSerialReplacesAPlainText()
{
    auto *dialog = m_list->elementsWidget();
    dialog->InitWidgetValue();
    dialog->findChild<QLineEdit *>(QStringLiteral("CurrentSeqNumLineEdit"))->setText(QStringLiteral("7"));
    m_list->InsertElement(SerialNumber, QStringLiteral("0007"));

    QCOMPARE(rules(m_item).textList, Elements{el(1, "0007")});
    QCOMPARE(rules(m_item).serialList.keys(), QList<int>{0});
    QCOMPARE(rules(m_item).serialList.value(0).current, 7);
    QCOMPARE(rules(m_item).serialList.value(0).bits, 4);
    QCOMPARE(rowTexts(), QStringList{"序列号:0007"});
    QCOMPARE(m_list->rows(), 1);
}

void TestVariableTextWidget::insertedRecordIsKeyedByItsPosition()
{
    setRules(m_item, {el(0, "A"), el(1, "0001")}, {{1, serial(1)}});
    m_list->elementsWidget()->InitWidgetValue();
    m_list->InsertElement(Date, QStringLiteral("2024/05/07"));
    QCOMPARE(rules(m_item).textList, (Elements{el(0, "A"), el(1, "0001"), el(2, "2024/05/07")}));
    QCOMPARE(rules(m_item).dateList.keys(), QList<int>{2});
    QCOMPARE(m_list->workingDates().keys(), QList<int>{2});
    QCOMPARE(rules(m_item).dateList.value(2).value, QStringLiteral("yyyy/MM/dd"));
    QCOMPARE(rules(m_item).serialList.keys(), QList<int>{1});
}

void TestVariableTextWidget::insertedTimeIsStoredAsADate()
{
    setRules(m_item, {el(0, "A"), el(0, "B")});
    m_list->InsertElement(Time, QStringLiteral("12:00"));
    QCOMPARE(rowTexts().last(), QStringLiteral("时间:12:00"));
    QCOMPARE(rules(m_item).textList.last(), el(2, "12:00"));
    QVERIFY(rules(m_item).dateList.contains(2));
    m_list->ManuaUpdateList();
    QCOMPARE(rowTexts().last(), QStringLiteral("日期:12:00"));
    // "SYS:" is the one prefix never translated.
    m_list->InsertElement(Sys, QStringLiteral("v"));
    QCOMPARE(rowTexts().last(), QStringLiteral("SYS:v"));
}

void TestVariableTextWidget::previewJoinsNamesAndLineBreaks()
{
    setRules(m_item, {el(0, "A"), el(0, "\n"), el(1, "7")}, {{2, serial(7)}});
    QSignalSpy preview(m_list.get(), &VariableTextWidget::addItemNametoTextEdit);
    m_list->updateFixTextEdit();
    QCOMPARE(preview.size(), 1);
    QCOMPARE(preview.last().value(0).toString(), QStringLiteral("A\n7"));
    // Nothing selected: no preview.
    select(nullptr);
    m_list->updateFixTextEdit();
    QCOMPARE(preview.size(), 1);
}

void TestVariableTextWidget::movingUpCarriesTheRecordAlong()
{
    setRules(m_item, {el(0, "A"), el(1, "s")}, {{1, serial(5)}});
    list()->setCurrentRow(1);
    click("MoveForwardBtn");
    QCOMPARE(rules(m_item).textList, (Elements{el(1, "s"), el(0, "A")}));
    QCOMPARE(rules(m_item).serialList.keys(), QList<int>{0});
    QCOMPARE(rules(m_item).serialList.value(0).current, 5);
    QCOMPARE(rowTexts(), (QStringList{"序列号:s", "固定文本:A"}));
    QCOMPARE(rowIndexes(), (QList<int>{0, 1}));
    QCOMPARE(list()->currentRow(), 0);

    // Two serials exchange their records; none is added or removed.
    setRules(m_item, {el(1, "a"), el(1, "b")}, {{0, serial(1)}, {1, serial(2)}});
    list()->setCurrentRow(0);
    click("BackBtn");
    QCOMPARE(rules(m_item).textList, (Elements{el(1, "b"), el(1, "a")}));
    QCOMPARE(rules(m_item).serialList.value(0).current, 2);
    QCOMPARE(rules(m_item).serialList.value(1).current, 1);
    QCOMPARE(rules(m_item).serialList.size(), 2);
}

void TestVariableTextWidget::movingAcrossKindsLeavesNoStrayRecord()
{
    setRules(m_item, {el(0, "A"), el(3, "f"), el(2, "d")}, {}, {{2, date("hh:mm")}}, {{1, file("x.txt")}});
    list()->setCurrentRow(2);
    click("MoveForwardBtn");
    QCOMPARE(rules(m_item).dateList.keys(), QList<int>{1});
    QCOMPARE(rules(m_item).dateList.value(1).value, QStringLiteral("hh:mm"));
    QCOMPARE(rules(m_item).fileread.keys(), QList<int>{2});
    QCOMPARE(rules(m_item).fileread.value(2).filePath, QStringLiteral("x.txt"));
}

void TestVariableTextWidget::movingPastTheEndsChangesNothing()
{
    const Elements three{el(0, "A"), el(1, "s"), el(0, "B")};
    setRules(m_item, three, {{1, serial(3)}});
    list()->setCurrentRow(0);
    click("MoveForwardBtn");
    list()->setCurrentRow(2);
    click("BackBtn");
    QCOMPARE(rules(m_item).textList, three);
    QCOMPARE(rowTexts(), (QStringList{"固定文本:A", "序列号:s", "固定文本:B"}));
}

void TestVariableTextWidget::deletingReKeysTheLaterRecords()
{
    setRules(m_item, {el(0, "A"), el(1, "s"), el(2, "d")}, {{1, serial(9)}}, {{2, date("yyyy")}});
    list()->setCurrentRow(1);
    click("DeleteBtn");
    QCOMPARE(rules(m_item).textList, (Elements{el(0, "A"), el(2, "d")}));
    QVERIFY(rules(m_item).serialList.isEmpty());
    QCOMPARE(rules(m_item).dateList.keys(), QList<int>{1});
    QCOMPARE(rules(m_item).dateList.value(1).value, QStringLiteral("yyyy"));
    QCOMPARE(rowTexts(), (QStringList{"固定文本:A", "日期:d"}));
    QCOMPARE(rowIndexes(), (QList<int>{0, 1}));

    // A file element in front: no file record is left where another kind now stands.
    setRules(m_item, {el(3, "f"), el(1, "s"), el(0, "B")}, {{1, serial(1)}}, {}, {{0, file("f.txt")}});
    list()->setCurrentRow(0);
    click("DeleteBtn");
    QCOMPARE(rules(m_item).textList, (Elements{el(1, "s"), el(0, "B")}));
    QVERIFY(rules(m_item).fileread.isEmpty());
    QCOMPARE(rules(m_item).serialList.keys(), QList<int>{0});
}

void TestVariableTextWidget::deletingTheOnlyElementLeavesABlank()
{
    setRules(m_item, {el(1, "s")}, {{0, serial(1)}});
    list()->setCurrentRow(0);
    click("DeleteBtn");
    QCOMPARE(list()->count(), 0);
    QCOMPARE(rules(m_item).textList, Elements{el(0, " ")});
    QVERIFY(rules(m_item).serialList.isEmpty());

    // Without a current row only the blank rule runs.
    setRules(m_item, {el(0, "A"), el(0, "B")});
    list()->setCurrentItem(nullptr);
    click("DeleteBtn");
    QCOMPARE(rules(m_item).textList, (Elements{el(0, "A"), el(0, "B")}));
}

void TestVariableTextWidget::lineBreakIsAppendedOrReplacesAPlainText()
{
    setRules(m_item, {el(0, "A"), el(1, "s")}, {{1, serial(1)}});
    click("LineWrappingBtn");
    QCOMPARE(rowTexts().last(), QStringLiteral("固定文本:..."));
    QCOMPARE(rowIndexes().last(), 2);
    QCOMPARE(list()->currentRow(), 2);
    QCOMPARE(rules(m_item).textList.value(2), el(0, "\n"));
    QCOMPARE(m_list->workingElements(), rules(m_item).textList);

    setRules(m_item, {el(0, "HELLO")});
    click("LineWrappingBtn");
    QCOMPARE(rules(m_item).textList, Elements{el(0, "\n")});
}

void TestVariableTextWidget::typedTextChangesOnlyAPlainText()
{
    setRules(m_item, {el(0, "HELLO")});
    m_list->setTextParam(QStringLiteral("abc"));
    QCOMPARE(rules(m_item).textList, Elements{el(0, "abc")});
    QCOMPARE(m_list->workingElements(), Elements{el(0, "abc")});

    const Elements two{el(0, "A"), el(1, "s")};
    setRules(m_item, two, {{1, serial(1)}});
    m_list->setTextParam(QStringLiteral("abc"));
    QCOMPARE(rules(m_item).textList, two);
}

void TestVariableTextWidget::rulesOfAnEarlierShapeNeverReachTheSelectedOne()
{
    // The working copy once stayed with the shape edited first and was written into the next.
    setRules(m_item, {el(0, "A"), el(1, "s")}, {{1, serial(1)}});
    list()->setCurrentRow(1);
    click("MoveForwardBtn");
    const s_textRule first = rules(m_item);

    QGraphicsItem *other = addText(QStringLiteral("OTHER"));
    setRules(other, {el(0, "X"), el(0, "Y")});
    m_list->InsertElement(SerialNumber, QStringLiteral("0000"));
    QCOMPARE(rules(other).textList, (Elements{el(0, "X"), el(0, "Y"), el(1, "0000")}));
    QCOMPARE(rules(other).serialList.keys(), QList<int>{2});

    QGraphicsItem *plain = addText(QStringLiteral("P"));
    setRules(plain, {el(0, "P")});
    m_list->setTextParam(QStringLiteral("P2"));
    QCOMPARE(rules(plain).textList, Elements{el(0, "P2")});
    QVERIFY(rules(plain).serialList.isEmpty());
    QCOMPARE(rules(m_item).textList, first.textList);
    QCOMPARE(rules(m_item).serialList.keys(), first.serialList.keys());
}

void TestVariableTextWidget::changedElementIsTakenBackIntoTheRow()
{
    setRules(m_item, {el(0, "A"), el(0, "B")});
    list()->setCurrentRow(1);
    m_list->onChangedItemName(0, QStringLiteral("C"), QStringLiteral("固定文本:C"));
    QCOMPARE(list()->item(1)->text(), QStringLiteral("固定文本:C"));
    QCOMPARE(list()->item(1)->data(Qt::UserRole + 1).toString(), QStringLiteral("C"));
}

void TestVariableTextWidget::doubleClickOpensTheDialogForTheElement()
{
    auto *dialog = m_list->elementsWidget();
    setRules(m_item, {el(0, "A"), el(0, "\n"), el(1, "0042")}, {{2, serial(42)}});
    m_list->onDoubleClickedItem(list()->item(1));
    QVERIFY(!dialog->isVisible());
    QVERIFY(!dialog->isEditMode());

    m_list->onDoubleClickedItem(list()->item(2));
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isEditMode());
    QCOMPARE(dialog->currentElementIndex(), 2);
    QVERIFY(dialog->findChild<QRadioButton *>(QStringLiteral("SerialNumberRBtn"))->isChecked());
    QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("TextLineEdit"))->text(), QStringLiteral("0042"));
    dialog->close();
    QVERIFY(!dialog->isEditMode());

    // A serial row without a record opens the default record.
    setRules(m_item, {el(0, "A"), el(1, "x")});
    m_list->onDoubleClickedItem(list()->item(1));
    QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("MaximumSeqNumLineEdit"))->text(), QStringLiteral("0"));
    dialog->close();
}

void TestVariableTextWidget::moveItemMovesOrSwaps()
{
    QMap<int, QString> map{{1, "x"}};
    QVERIFY(m_list->moveItem(map, 1, 3));
    QCOMPARE(map, (QMap<int, QString>{{3, "x"}}));
    map = {{1, "x"}, {2, "y"}};
    QVERIFY(m_list->moveItem(map, 1, 2));
    QCOMPARE(map, (QMap<int, QString>{{1, "y"}, {2, "x"}}));
    QVERIFY(!m_list->moveItem(map, 4, 1));
    QCOMPARE(map.size(), 2);
}

void TestVariableTextWidget::swappingOutOfRangeChangesNothing()
{
    const Elements three{el(0, "A"), el(1, "s"), el(0, "B")};
    setRules(m_item, three, {{1, serial(3)}});
    m_list->GetTextRules();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Invalid rows for swapping:.*0 5"));
    m_list->swapParameters(0, 5);
    QCOMPARE(m_list->workingElements(), three);
    QCOMPARE(m_list->workingSerials().keys(), QList<int>{1});
}

void TestVariableTextWidget::unsavedArrayStartsAfreshNextTime()
{
    QGraphicsView *first = m_core->CreateItemArray(m_item);
    QVERIFY(first);
    first->setProperty("seen", true);
    QVERIFY(m_core->CreateItemArray(m_item)->property("seen").toBool());
    QTimer::singleShot(0, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    click("arrayBtn");
    QGraphicsView *next = m_core->CreateItemArray(m_item);
    QVERIFY(next);
    QVERIFY(!next->property("seen").toBool());
}

// A fixed 70 pixels cut the English "Move down" to "ove dow" and "Line break" to "ine brea".
void TestVariableTextWidget::buttonColumnHoldsItsLongestText()
{
    auto *longest = m_list->findChild<QPushButton *>(QStringLiteral("BackBtn"));
    longest->setText(QStringLiteral("Move the element down"));
    m_list->show();
    const QList<QPushButton *> column{m_list->findChild<QPushButton *>(QStringLiteral("AddBtn")), longest,
                                      m_list->findChild<QPushButton *>(QStringLiteral("LineWrappingBtn"))};
    QVERIFY(longest->width() >= longest->sizeHint().width());
    QVERIFY(longest->width() > 70);
    for (QPushButton *b : column)
        QCOMPARE(b->width(), longest->width());
}

VARNEX_TEST_MAIN(TestVariableTextWidget)
#include "tst_variabletextwidget.moc"
