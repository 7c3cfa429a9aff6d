/*
 * Checks the Z axis page against a simulated board that is connected before each test and
 * disconnected after it. The tests put raw words into the shared parameter map, build the page,
 * and then compare its fields and switches with those words. Clicks are followed the other way,
 * through the map and the signals to the lines or parameters that reach the board. Several words
 * hold more than one switch as bits, so the expected numbers show which bit changes and which must
 * survive.
 */
#include "CommonApi.h"
#include "DeviceInfo/DeviceInformationWidget.h"
#include "DeviceInfo/ZAxisWidget.h"
#include "SimulatedBoardLink.h"
#include "TestEnvironment.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TestZAxisWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void homingAndMeasuringExcludeEachOther_data();
    void homingAndMeasuringExcludeEachOther();
    void statusHeightIsTheThirdPosition_data();
    void statusHeightIsTheThirdPosition();
    void refreshShowsTheBoardsPosition();
    void fieldsAndSwitchesShowTheMap();

private:
    SimulatedBoardLink m_link;
};

void TestZAxisWidget::initTestCase()
{
    m_link.registerServices(this);
}

void TestZAxisWidget::init()
{
    // A failure here makes Qt Test skip the test body, so no test runs without its link.
    QVERIFY(m_link.connect());
}

void TestZAxisWidget::cleanup()
{
    m_link.disconnect();
}

void TestZAxisWidget::homingAndMeasuringExcludeEachOther_data()
{
    QTest::addColumn<QString>("m220");
    QTest::addColumn<QString>("fun1");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QList<QByteArray>>("lines");
    // Homing is bit 0 of $M220 and measuring is bit 1 of $FUN1. Switching homing on turns 2 into
    // 3, and measuring is then cleared, 3 to 1, with bit 0 kept. The word switched on is sent
    // first.
    QTest::newRow("homing on") << "2" << "3" << "return0_M220" << QList<QByteArray>{"$M220=3", "$FUN1=1"};
    QTest::newRow("measuring on") << "3" << "1" << "returnZMeasure" << QList<QByteArray>{"$FUN1=3", "$M220=2"};
}

void TestZAxisWidget::homingAndMeasuringExcludeEachOther()
{
    QFETCH(QString, m220);
    QFETCH(QString, fun1);
    QFETCH(QString, box);
    QFETCH(QList<QByteArray>, lines);
    CommonApi::GlobaDevParam["$M220"] = m220;
    CommonApi::GlobaDevParam["$FUN1"] = fun1;
    CommonApi::GlobaDevParam["$FUN2"] = QStringLiteral("0");
    DeviceInformationWidget hub;
    QSignalSpy focus(&hub, &DeviceInformationWidget::sendAutoFocus);
    // A click on a disabled button does nothing, so the button is enabled by hand.
    hub.findChild<QPushButton *>("btnZAxisSettings")->setEnabled(true);
    hub.findChild<QPushButton *>("btnZAxisSettings")->click();
    auto *page = hub.findChild<ZAxisWidget *>();
    QVERIFY(page);
    QStringList seen;
    // The slot runs inside the click below, so it records the map as it stands at the moment of
    // the signal.
    connect(page, &ZAxisWidget::sendAutoFocusSignal, this, [&seen] {
        seen << CommonApi::GlobaDevParam.value("$M220").toString() << CommonApi::GlobaDevParam.value("$FUN1").toString();
    });
    page->findChild<QCheckBox *>(box)->click();
    // Two words change, yet the signal must be passed on only once.
    QCOMPARE(focus.size(), 1);
    QCOMPARE(seen.size(), 2);  // both words stored before the mark panel is told
    const bool homing = box == QLatin1String("return0_M220");
    QCOMPARE(page->findChild<QCheckBox *>("return0_M220")->isChecked(), homing);
    QCOMPARE(page->findChild<QCheckBox *>("returnZMeasure")->isChecked(), !homing);
    QVERIFY(m_link.settle());
    // received() is asked for one word at a time, which loses the order between the two; sorting
    // by position in the link's record restores it.
    QList<QByteArray> sent = m_link.received("$M220=") + m_link.received("$FUN1=");
    std::sort(sent.begin(), sent.end(), [this](const QByteArray &a, const QByteArray &b) {
        return m_link.lines.indexOf(a) < m_link.lines.indexOf(b);
    });
    QCOMPARE(sent, lines);
}

void TestZAxisWidget::statusHeightIsTheThirdPosition_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("height");
    // The third number is returned as the text it arrived in, with no rounding or reformatting.
    QTest::newRow("status") << "<Idle|WPos:10.000,20.000,3.250|FM:0|Er:0>\r\n" << "3.250";
    QTest::newRow("bare line feed") << "<Run|WPos:1,2,-0.5|FM:1|Er:0>\nok\r\n" << "-0.5";
    // Without a third number the result is empty, not the last one found.
    QTest::newRow("two coordinates") << "<Idle|WPos:10.000,20.000>\r\nok\r\n" << "";
    QTest::newRow("later wins") << "<Idle|WPos:0,0,1>\r\n<Idle|WPos:0,0,2>\r\n" << "2";
    // A line without its end may still be incomplete, so it is not used.
    QTest::newRow("no line end") << "<Idle|WPos:0,0,1>" << "";
    QTest::newRow("no bracket") << "Idle|WPos:0,0,1>\r\n" << "";
}

void TestZAxisWidget::statusHeightIsTheThirdPosition()
{
    QFETCH(QString, text);
    QFETCH(QString, height);
    QCOMPARE(ZAxisWidget::statusHeight(text), height);
}

void TestZAxisWidget::refreshShowsTheBoardsPosition()
{
    ZAxisWidget page;
    QLineEdit *position = page.findChild<QLineEdit *>("coordinate_M206");
    QTRY_COMPARE(position->text(), QStringLiteral("0.000"));  // the reply to the opening "?"
    // Moves the simulated axis without telling the page; the new height appears only through the
    // query that the refresh button sends.
    m_link.board->setPosition(1.0, 2.0, 7.125);
    page.findChild<QPushButton *>("refreshBtn")->click();
    QTRY_COMPARE(position->text(), QStringLiteral("7.125"));
    // The live height is only displayed: the $M206 entry in the map keeps its own value although
    // the field shows 7.125.
    QCOMPARE(CommonApi::GlobaDevParam.value("$M206").toString(), QStringLiteral("0.000"));
}

void TestZAxisWidget::fieldsAndSwitchesShowTheMap()
{
    // init has already connected, so these entries are set afterwards and before the page reads
    // them. The lead gains four decimals, 5 to 5.0000, while pulses and current are shown as
    // stored.
    CommonApi::GlobaDevParam["$M201"] = QStringLiteral("5");
    CommonApi::GlobaDevParam["$M207"] = QStringLiteral("10000");
    CommonApi::GlobaDevParam["$M225"] = QStringLiteral("80");
    // 2 has bit 1 set, so measuring shows as on; $M220 is 0, so homing shows as off.
    CommonApi::GlobaDevParam["$FUN1"] = QStringLiteral("2");
    CommonApi::GlobaDevParam["$M220"] = QStringLiteral("0");
    CommonApi::GlobaDevParam["$M208"] = QStringLiteral("2");
    ZAxisWidget page;
    QCOMPARE(page.findChild<QLineEdit *>("leads_M201")->text(), QStringLiteral("5.0000"));
    QCOMPARE(page.findChild<QLineEdit *>("pulses_M207")->text(), QStringLiteral("10000"));
    QCOMPARE(page.findChild<QLineEdit *>("RunCurrent_M225")->text(), QStringLiteral("80"));
    QVERIFY(page.findChild<QCheckBox *>("returnZMeasure")->isChecked());
    QVERIFY(!page.findChild<QCheckBox *>("return0_M220")->isChecked());
    // $M208 starts at 2. Direction sets bit 0, giving 3, and the standby switch then clears bit 1,
    // leaving 1.
    page.findChild<QCheckBox *>("direction_M208")->click();
    // The command reaches the board through the event loop, so the value is waited for; the next
    // click builds on it.
    QTRY_COMPARE(m_link.board->parameters().value("$M208"), QStringLiteral("3"));
    page.findChild<QCheckBox *>("StandbyEnable_M208")->click();
    QTRY_COMPARE(m_link.board->parameters().value("$M208"), QStringLiteral("1"));
}

VARNEX_TEST_MAIN(TestZAxisWidget)
#include "tst_zaxiswidget.moc"
