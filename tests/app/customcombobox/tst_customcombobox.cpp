/*
 * Drives a CustomComboBox with simulated mouse clicks and reads back its popup, rows, label,
 * colour swatch and selectionChanged signal. Qt Test calls init before each test function, which
 * puts a new, shown box into the shared m_box, so no items or selection carry over. A typical test
 * adds items, clicks the box or its drop button to open the popup, clicks a row and compares the
 * state. The selected value is the index given to addItem, and -1 stands for no selection.
 */
#include "CommonPropertyBar/CustomComboBox.h"
#include "ItemClickWidget.h"
#include "TestEnvironment.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include <memory>

class TestCustomComboBox : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void emptyBoxOpensNothing();
    void choosingARowEmitsItsIndexNotItsPosition();
    void pressOutsideClosesAndTheNextPressOnlyClearsThat();
    void defaultItemAndClearingLeaveTheIndexRight();
    void swatchFollowsTheTablesCurrentRow();
    void scalingSizesTheParts();

private:
    std::unique_ptr<CustomComboBox> m_box;
};

void TestCustomComboBox::init()
{
    // Assigning a new box destroys the one left by the previous test. If the window is not exposed
    // in time, the QVERIFY below fails and Qt Test does not run the test function.
    m_box = std::make_unique<CustomComboBox>();
    m_box->resize(300, 35);
    m_box->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
}

void TestCustomComboBox::emptyBoxOpensNothing()
{
    QSignalSpy chosen(m_box.get(), &CustomComboBox::selectionChanged);
    QTest::mouseClick(m_box.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
    QTest::mouseClick(m_box->dropButton(), Qt::LeftButton);
    QVERIFY(!m_box->popup()->isVisible());
    QCOMPARE(chosen.size(), 0);
    QCOMPARE(m_box->getSelectedItems(), -1);
}

void TestCustomComboBox::choosingARowEmitsItsIndexNotItsPosition()
{
    // The indexes 7 and 3 differ from the positions 0 and 1, so the click on rows().at(1) tells
    // the two apart: emitting the position would give 1 where 3 is expected.
    m_box->addItem(QStringLiteral("颜色 7"), 7, QColor(255, 0, 0));
    m_box->addItem(QStringLiteral("颜色 3"), 3, QColor(0, 0, 255));
    QSignalSpy chosen(m_box.get(), &CustomComboBox::selectionChanged);
    QTest::mouseClick(m_box->dropButton(), Qt::LeftButton);
    QVERIFY(m_box->popup()->isVisible());
    QCOMPARE(m_box->popup()->width(), m_box->width());
    QTest::mouseClick(m_box->rows().at(1), Qt::LeftButton);
    QVERIFY(!m_box->popup()->isVisible());
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().first().toInt(), 3);
    QCOMPARE(m_box->getSelectedItems(), 3);
    QCOMPARE(m_box->contentLabel()->text(), QStringLiteral("颜色 3"));
    QCOMPARE(m_box->colorButton()->styleSheet(), QStringLiteral("background-color: rgb(0, 0, 255);"));
}

void TestCustomComboBox::pressOutsideClosesAndTheNextPressOnlyClearsThat()
{
    m_box->addItem(QStringLiteral("a"), 1, Qt::green);
    QTest::mouseClick(m_box.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
    QVERIFY(m_box->popup()->isVisible());
    // A press outside the popup (it grabs the mouse, so the press reaches it) closes it.
    QTest::mousePress(m_box->popup(), Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
    QVERIFY(!m_box->popup()->isVisible());
    // The outside press leaves a mark that this click uses up without opening anything; the click
    // after it opens the popup again.
    QTest::mouseClick(m_box.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
    QVERIFY(!m_box->popup()->isVisible());
    QTest::mouseClick(m_box.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
    QVERIFY(m_box->popup()->isVisible());
    QTest::mouseClick(m_box->dropButton(), Qt::LeftButton);
    QVERIFY(!m_box->popup()->isVisible());
}

void TestCustomComboBox::defaultItemAndClearingLeaveTheIndexRight()
{
    m_box->addItem(QStringLiteral("a"), 5, Qt::green);
    QTest::mouseClick(m_box->dropButton(), Qt::LeftButton);
    QTest::mouseClick(m_box->rows().first(), Qt::LeftButton);
    QSignalSpy chosen(m_box.get(), &CustomComboBox::selectionChanged);
    // An invalid QColor reports zero for red, green and blue, hence rgb(0, 0, 0). The default
    // changes label and swatch, while index 5 stays selected and no signal goes out.
    m_box->setDefaultItem(QStringLiteral("默认"), QColor());
    QCOMPARE(m_box->getSelectedItems(), 5);
    QCOMPARE(m_box->contentLabel()->text(), QStringLiteral("默认"));
    QCOMPARE(m_box->colorButton()->styleSheet(), QStringLiteral("background-color: rgb(0, 0, 0);"));
    QCOMPARE(chosen.size(), 0);
    m_box->clearAllContent();
    QCOMPARE(m_box->getSelectedItems(), -1);
    QVERIFY(m_box->rows().isEmpty());
    QVERIFY(m_box->contentLabel()->text().isEmpty());
    QVERIFY(m_box->colorButton()->styleSheet().isEmpty());
    QTest::mouseClick(m_box->dropButton(), Qt::LeftButton);
    QVERIFY(!m_box->popup()->isVisible());
}

void TestCustomComboBox::swatchFollowsTheTablesCurrentRow()
{
    QTableWidget table(3, 2);
    for (int r = 0; r < 3; ++r) {
        auto *cell = new QTableWidgetItem;
        // Row 2 gets 10*2, 20*2 and 30*2, the rgb(20, 40, 60) expected at the end. The current
        // cell is later put in column 1, which holds no items, so the colour has to come from
        // column 0 of that row.
        cell->setBackground(QColor(10 * r, 20 * r, 30 * r));
        table.setItem(r, 0, cell);
    }
    m_box->addItem(QStringLiteral("gone"), 1, Qt::red);
    m_box->getTable(&table);
    QVERIFY(m_box->rows().isEmpty());
    table.setCurrentCell(2, 1);
    m_box->setColorBtn();
    QCOMPARE(m_box->colorButton()->styleSheet(), QStringLiteral("background-color: rgb(20, 40, 60);"));
}

void TestCustomComboBox::scalingSizesTheParts()
{
    m_box->addItem(QStringLiteral("a"), 1, Qt::red);
    m_box->applyScale(2.0);
    QCOMPARE(m_box->colorButton()->size(), QSize(42, 42));
    QCOMPARE(m_box->dropButton()->size(), QSize(40, 40));
    QCOMPARE(m_box->rows().first()->height(), 90);
    QCOMPARE(m_box->maximumHeight(), 70);
    // Measured at factor 2, then compared after going through 1 and back to 2. Multiplying the
    // current font size each time would end at four times the base size instead of twice.
    const double points = m_box->contentLabel()->font().pointSizeF();
    m_box->applyScale(1.0);
    m_box->applyScale(2.0);
    // Repeated factors do not compound.
    QCOMPARE(m_box->contentLabel()->font().pointSizeF(), points);
}

VARNEX_TEST_MAIN(TestCustomComboBox)
#include "tst_customcombobox.moc"
