/*
 * Drives the array dialog on a 5 mm square in a real Gravcore with an undo stack. Before each test
 * init adds and selects the square; open() then gives it the starting array and builds the dialog
 * on it. The tests change the dialog's fields and compare three states: the dialog's own offset
 * tables, the preview copies in Gravcore, and the stored array parameters, which wait for Save.
 * cleanup destroys the dialog before the copies it works on. Two tests reach further, one to a
 * simulated board and one to the property fields.
 */
#include "EventWait.h"
#include "BoardSimulator.h"
#include "ConfigSettings.h"
#include "Device/ComNetwork.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "TestEnvironment.h"
#include "TopCommonWindows/ItemArrayDialog.h"
#include "TopCommonWindows/ObjectPropertyWidget.h"
#include "drawobj/GraphicsItem.h"

#include <QApplication>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

#include <memory>

using Table = QList<QList<double>>;

class TestItemArrayDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void resizingKeepsTheExistingOffsets();
    void saveStoresEverythingAsOneUndoStep();
    void closingLeavesTheShapeAsItWas();
    void chosenCopiesShowAndTakeTheirOffsets();
    void singleCopyOffsetSnapsBack();
    void arraysBeyondTheLimitAreRefusedBeforeTheyAreBuilt();
    void spinArrowsFollowTheLimits();
    void stopSendsOneCancelByteToTheBoard();
    void savedArrayShowsItsWholeBoxInThePositionFields();

private:
    // The tables are indexed by column first, then by row: in {{1, 2}, {3, 4}} column 0 has offset
    // 1 in row 0 and 2 in row 1. The returned pointer stays owned by m_dialog.
    ItemArrayDialog *open(int cols, int rows, const Table &x = {}, const Table &y = {});
    // The name must match the widget's object name, since findChild gives null for an unknown one.
    QSpinBox *spin(const char *name) const { return m_dialog->findChild<QSpinBox *>(QLatin1String(name)); }
    QLineEdit *edit(const char *name) const { return m_dialog->findChild<QLineEdit *>(QLatin1String(name)); }

    Gravcore *m_core = nullptr;
    QUndoStack *m_stack = nullptr;
    ConfigSettings *m_settings = nullptr;
    // Set anew by init for each test; the tests never delete it themselves.
    QGraphicsItem *m_item = nullptr;
    std::unique_ptr<ItemArrayDialog> m_dialog;
};

void TestItemArrayDialog::initTestCase()
{
    m_core = new Gravcore(this);
    m_core->CreateGraphicsView();
    m_stack = new QUndoStack(this);
    m_core->setUndoStack(m_stack);
    ServiceManage::Register(m_core, QStringLiteral("Gravcore"));
    m_settings = new ConfigSettings(TestEnvironment::root() + QStringLiteral("/SystemSeting.ini"), this);
    ServiceManage::Register(m_settings, QStringLiteral("ConfigSettings"));
}

void TestItemArrayDialog::init()
{
    m_core->newProject();
    // The new shape is picked up from the itemAdded signal, so the spy has to exist before the
    // polygon is added.
    QSignalSpy spy(m_core, &Gravcore::itemAdded);
    m_core->addPolygonToScene(false, 4);
    // QList::value gives a default for a missing entry, so without a signal m_item becomes null
    // and the next check reports it.
    m_item = spy.value(0).value(0).value<QGraphicsItem *>();
    QVERIFY(m_item);
    m_core->setItemWH(m_item, 5, 5);
    m_core->setSelected(nullptr, false);
    m_item->setSelected(true);
}

void TestItemArrayDialog::cleanup()
{
    // The dialog was built on the item and its copies, so it goes before they are deleted.
    m_dialog.reset();
    m_core->DeleteItemArray(m_item);
}

ItemArrayDialog *TestItemArrayDialog::open(int cols, int rows, const Table &x, const Table &y)
{
    // Starting from the current parameters keeps the fields that are not set below.
    s_arrayParam p = m_core->getItemArrayParam(m_item);
    p.cols = cols;
    p.rows = rows;
    p.colMargin = 8;
    p.rowMargin = 8;
    p.xOffset = x;
    p.yOffset = y;
    m_core->setItemArrayParam(m_item, p);
    // Drops whatever the set-up recorded, so count() covers only the dialog's steps and one undo
    // leads back to the array given here.
    m_stack->clear();
    m_dialog = std::make_unique<ItemArrayDialog>(m_item, m_core->CreateItemArray(m_item), nullptr);
    return m_dialog.get();
}

void TestItemArrayDialog::resizingKeepsTheExistingOffsets()
{
    const Table x{{1, 2}, {3, 4}};
    const Table y{{5, 6}, {7, 8}};
    open(2, 2, x, y);
    QCOMPARE(m_dialog->xOffsets(), x);
    // Setting the value in code emits valueChanged as an arrow click would. The new third column
    // gets one zero per row, and the four old offsets keep their places.
    spin("spinBox_ArrayCol")->setValue(3);
    QCOMPARE(m_dialog->xOffsets(), (Table{{1, 2}, {3, 4}, {0, 0}}));
    QCOMPARE(m_dialog->yOffsets(), (Table{{5, 6}, {7, 8}, {0, 0}}));
    QCOMPARE(m_core->getArrayItems(m_item).size(), 3); // the preview follows at once
    // One row less cuts the last entry of each column: {1, 2} becomes {1} and {3, 4} becomes {3}.
    spin("spinBox_ArrayRow")->setValue(1);
    QCOMPARE(m_dialog->xOffsets(), (Table{{1}, {3}, {0}}));
    spin("spinBox_ArrayCol")->setValue(2);
    spin("spinBox_ArrayRow")->setValue(2);
    // Growing back does not revive what was cut: row 1 held 2 and 4 and now holds zeros.
    QCOMPARE(m_dialog->xOffsets(), (Table{{1, 0}, {3, 0}}));
    QCOMPARE(m_core->getItemArrayParam(m_item).cols, 2); // the shape itself waits for Save
}

void TestItemArrayDialog::saveStoresEverythingAsOneUndoStep()
{
    open(1, 1);
    // Save must announce the selection exactly once, so that views showing the shape refresh.
    QSignalSpy refreshed(m_core, &Gravcore::itemSelected);
    spin("spinBox_ArrayCol")->setValue(3);
    spin("spinBox_ArrayRow")->setValue(2);
    edit("CenterColLineEdit")->setText(QStringLiteral("12.5"));
    // setText does not emit textEdited, which is kept for typing, so the signal is sent by hand
    // with the same text.
    emit edit("CenterColLineEdit")->textEdited(QStringLiteral("12.5"));
    m_dialog->findChild<QPushButton *>(QStringLiteral("SaveBtn"))->click();
    QCOMPARE(m_dialog->result(), 1);
    QCOMPARE(refreshed.size(), 1);
    const s_arrayParam p = m_core->getItemArrayParam(m_item);
    QCOMPARE(p.cols, 3);
    QCOMPARE(p.rows, 2);
    QCOMPARE(p.colMargin, 12.5);
    // Columns, rows and margin were changed separately, yet Save records a single step that takes
    // them back together.
    QCOMPARE(m_stack->count(), 1);
    m_stack->undo();
    QCOMPARE(m_core->getItemArrayParam(m_item).cols, 1);
}

void TestItemArrayDialog::closingLeavesTheShapeAsItWas()
{
    open(2, 1);
    spin("spinBox_ArrayCol")->setValue(4);
    // QDialog turns a close into a reject only while it is visible, so it has to be shown first.
    m_dialog->show();
    m_dialog->close();
    QCOMPARE(m_dialog->result(), 0);
    // The spin box had gone to 4, but without Save the shape keeps the 2 columns from open().
    QCOMPARE(m_core->getItemArrayParam(m_item).cols, 2);
    QCOMPARE(m_stack->count(), 0);
}

void TestItemArrayDialog::chosenCopiesShowAndTakeTheirOffsets()
{
    open(2, 2, {{0, 0.5}, {1.25, 0}}, {{0, 0}, {-2, 0}});
    // Before a copy is chosen a typed offset went nowhere: the fields take none until then.
    QVERIFY(!edit("offsetXLineEdit")->isEnabled());
    QVERIFY(!edit("offsetYLineEdit")->isEnabled());
    // {7, 7} lies outside the 2 x 2 array and must be ignored, not read from the tables.
    m_dialog->ArrayItemClicked({{0, 1}, {1, 0}, {7, 7}});
    QVERIFY(edit("offsetXLineEdit")->isEnabled());
    QVERIFY(edit("offsetYLineEdit")->isEnabled());
    // The fields show x[1][0] and y[1][0], not the 0.5 and 0 of the other chosen copy.
    QCOMPARE(edit("offsetXLineEdit")->text(), QStringLiteral("1.25"));
    QCOMPARE(edit("offsetYLineEdit")->text(), QStringLiteral("-2.00"));
    emit edit("offsetXLineEdit")->textEdited(QStringLiteral("3"));
    // The typed value replaces the offsets of both chosen copies, 0.5 and 1.25, instead of being
    // added to them. The copies not chosen stay at 0.
    QCOMPARE(m_dialog->xOffsets(), (Table{{0, 3}, {3, 0}}));
    // An empty choice sets the fields back to zero and locks them again.
    m_dialog->ArrayItemClicked({});
    QCOMPARE(edit("offsetXLineEdit")->text(), QStringLiteral("0.00"));
    QCOMPARE(edit("offsetYLineEdit")->text(), QStringLiteral("0.00"));
    QVERIFY(!edit("offsetXLineEdit")->isEnabled());
}

void TestItemArrayDialog::singleCopyOffsetSnapsBack()
{
    open(1, 1);
    // Even when chosen, the only copy of a 1 x 1 array takes no offset: the typed 4 is replaced by
    // 0.00 and the table stays at zero.
    m_dialog->ArrayItemClicked({{0, 0}});
    QLineEdit *x = edit("offsetXLineEdit");
    x->setText(QStringLiteral("4"));
    emit x->textEdited(QStringLiteral("4"));
    QCOMPARE(x->text(), QStringLiteral("0.00"));
    QCOMPARE(m_dialog->xOffsets(), (Table{{0}}));
}

void TestItemArrayDialog::arraysBeyondTheLimitAreRefusedBeforeTheyAreBuilt()
{
    // 4 x 5 copies reach the limit of 20 exactly and are still allowed; the fifth column below
    // would make 25.
    m_settings->Set(QStringLiteral("System"), QStringLiteral("MaxArrayCopies"), 20);
    open(4, 5);
    QString shown;
    // The message box blocks setValue until it is closed, so the timer must be started beforehand.
    // It fires inside the box's own event loop, keeps the text and accepts the box.
    QTimer::singleShot(50, this, [&shown] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    spin("spinBox_ArrayCol")->setValue(5);
    QVERIFY(shown.contains(QLatin1String("20")));
    QCOMPARE(spin("spinBox_ArrayCol")->value(), 4);
    // The outer list has one entry per column, so the preview counts 4 here and not 20.
    QCOMPARE(m_core->getArrayItems(m_item).size(), 4);
    QCOMPARE(m_dialog->xOffsets().size(), 4);
    // The settings object is shared, so the small limit would otherwise carry over into the later
    // tests.
    m_settings->Set(QStringLiteral("System"), QStringLiteral("MaxArrayCopies"), 100000);
}

void TestItemArrayDialog::spinArrowsFollowTheLimits()
{
    open(5, 1);
    QSpinBox *cols = spin("spinBox_ArrayCol");
    QSpinBox *rows = spin("spinBox_ArrayRow");
    // Five columns can still go down, while the single row is already at the minimum of 1 and
    // shows its down arrow as disabled.
    QCOMPARE(cols->property("downIcon").toString(), QStringLiteral("normal"));
    QCOMPARE(rows->property("downIcon").toString(), QStringLiteral("disabled"));
    QCOMPARE(cols->maximum(), 9999);
    QCOMPARE(cols->minimum(), 1);
}

void TestItemArrayDialog::stopSendsOneCancelByteToTheBoard()
{
    BoardSimConfig config;
    config.address = QHostAddress(QHostAddress::LocalHost);
    // Port 0 lets the system pick a free port, which is why telnetPort() is asked only after
    // start().
    config.discoveryPort = config.dataPort = config.telnetPort = 0;
    BoardSimulator board(config);
    QVERIFY(board.start());
    ComNetwork net;
    net.setTelnetPort(board.telnetPort());
    net.connectTelnet(QHostAddress(QHostAddress::LocalHost));
    QVERIFY(waitUntil([&] { return net.isConnectedTelnet(); }, 5000));
    ServiceManage::Register(&net, QStringLiteral("ComNetwork"));
    // net lives on the stack, so it must leave the registry before it is destroyed. The guard is
    // declared after it and therefore runs first, also when a failed check returns early.
    const auto unregister = qScopeGuard([] { ServiceManage::Delete(QStringLiteral("ComNetwork")); });
    board.setState(QStringLiteral("Run"));
    // Created once the link is up, so that commands sent while connecting are not counted.
    QSignalSpy lines(&board, &BoardSimulator::commandReceived);
    open(2, 2);
    m_dialog->on_stopBtn_clicked();
    QTRY_COMPARE_WITH_TIMEOUT(board.state(), QStringLiteral("Idle"), 5000);
    // Gives a stray command line time to arrive; otherwise a count of 0 could simply come too
    // early.
    QTest::qWait(100);
    QCOMPARE(lines.size(), 0); // the cancel byte alone, no command line
}

void TestItemArrayDialog::savedArrayShowsItsWholeBoxInThePositionFields()
{
    // Built before the array is saved, so the fields have to follow the change by themselves.
    ObjectPropertyWidget fields;
    const QPointF centre = m_item->scenePos(); // the square was placed at the work area's centre
    open(1, 1);
    spin("spinBox_ArrayCol")->setValue(3);
    spin("spinBox_ArrayRow")->setValue(2);
    m_dialog->findChild<QPushButton *>(QStringLiteral("SaveBtn"))->click();
    // What the canvas draws of the copies, in millimetres from the work area's centre.
    const QRectF drawn = m_item->mapRectToScene(static_cast<GraphicsItem *>(m_item)->arrayPath().boundingRect());
    // The margin is the step from copy to copy, not the gap: 2 x 8 + 5 = 21 wide and 1 x 8 + 5 =
    // 13 high. One millimetre is 50 scene units.
    QCOMPARE(drawn.size() / 50, QSizeF(21, 13)); // 3 x 2 copies of 5 mm at 8 mm
    const auto shown = [&](const char *name) { return fields.findChild<QLineEdit *>(QLatin1String(name))->text(); };
    QCOMPARE(shown("WidthlineEdit"), QStringLiteral("21"));
    QCOMPARE(shown("HeightLineEdit"), QStringLiteral("13"));
    // The position is the centre of the whole drawn box, not that of the first copy, measured from
    // the work area's centre and given with three decimals.
    QCOMPARE(shown("XpLineEdit"), QString::number((drawn.center().x() - centre.x()) / 50, 'f', 3));
    QCOMPARE(shown("YpLineEdit"), QString::number((drawn.center().y() - centre.y()) / 50, 'f', 3));
}

VARNEX_TEST_MAIN(TestItemArrayDialog)
#include "tst_itemarraydialog.moc"
