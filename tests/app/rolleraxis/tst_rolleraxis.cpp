/*
 * Tests the roller axis page against a simulated board, from the widgets down to the parameter
 * lines the board receives. The page reads global state such as mode, the device model and the
 * device parameters, so the tests set these before they build it. Changes then go over the link to
 * the board, and the tests wait for the board's state or for its received lines. The link is
 * connected before each test and disconnected after it.
 */
#include "CommonApi.h"
#include "DecimalInput.h"
#include "DeviceInfo/DeviceInformationWidget.h"
#include "DeviceInfo/RollerAxis.h"
#include "Globals.h"
#include "OperatorTyping.h"
#include "SimulatedBoardLink.h"
#include "TestEnvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

class TestRollerAxis : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pulsesRowFollowsTheModel_data();
    void pulsesRowFollowsTheModel();
    void testMoveDistanceInGeneralFormat_data();
    void testMoveDistanceInGeneralFormat();
    void switchWordAndClose();
    void typedDecimalCommaGoesOnceAsAPoint_data();
    void typedDecimalCommaGoesOnceAsAPoint();

private:
    RollerAxis *openPage();
    SimulatedBoardLink m_link;
    std::unique_ptr<RollerAxis> m_page;
};

void TestRollerAxis::initTestCase()
{
    m_link.registerServices(this);
}

void TestRollerAxis::init()
{
    // Set again for each test because the mode is a global and switchWordAndClose changes it.
    mode = QStringLiteral("平面标刻");
    QVERIFY(m_link.connect());
}

void TestRollerAxis::cleanup()
{
    // The input language is shared by the whole program, so it is put back before the next test.
    // The page goes before the link, because closing it can still change the board's mark mode.
    DecimalInput::setLanguage(0);
    m_page.reset();
    m_link.disconnect();
}

// Builds a new page, so globals must be set before the call. It is shown because isVisible() is
// false for any field of a hidden window.
RollerAxis *TestRollerAxis::openPage()
{
    m_page = std::make_unique<RollerAxis>();
    m_page->show();
    return m_page.get();
}

void TestRollerAxis::pulsesRowFollowsTheModel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("shown");
    QTest::newRow("KQ-L") << "KQ-L" << true;
    QTest::newRow("KQ-LM") << "KQ-LM" << true;
    QTest::newRow("KQ-D") << "KQ-D" << false;
    QTest::newRow("KQ-Dx") << "KQ-Dx" << false;
    QTest::newRow("unknown") << "X1" << false;
}

void TestRollerAxis::pulsesRowFollowsTheModel()
{
    QFETCH(QString, model);
    QFETCH(bool, shown);
    CommonApi::GlobalDevInfo.model = model;
    CommonApi::GlobalDevInfo.devModel = model;
    RollerAxis *page = openPage();
    QCOMPARE(page->findChild<QLineEdit *>("pulses_M302")->isVisible(), shown);
    QCOMPARE(page->findChild<QLineEdit *>("pulses_M302")->text(), QStringLiteral("10000"));
    QCOMPARE(page->findChild<QLineEdit *>("leads_M303")->text(), QStringLiteral("10.0000"));
    QVERIFY(!page->findChild<QLineEdit *>("galvoAcceleration_M313")->isVisible());
}

void TestRollerAxis::testMoveDistanceInGeneralFormat_data()
{
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("sent");
    QTest::newRow("integer") << "10" << "1,0,10";
    QTest::newRow("decimal") << "2.5" << "1,0,2.5";
    // The distance is sent with six significant digits: 123.4567 becomes 123.457, and 0.00001
    // switches to the exponent form 1e-05. An empty field goes out as 0.
    QTest::newRow("six digits") << "123.4567" << "1,0,123.457";
    QTest::newRow("tiny") << "0.00001" << "1,0,1e-05";
    QTest::newRow("no number") << "" << "1,0,0";
}

void TestRollerAxis::testMoveDistanceInGeneralFormat()
{
    QFETCH(QString, distance);
    QFETCH(QString, sent);
    RollerAxis *page = openPage();
    page->findChild<QCheckBox *>("test_checkBox")->setChecked(true);
    // Ticking the box puts the board into mark mode 1. Waiting for that makes sure the move starts
    // with the board already in test mode.
    QTRY_COMPARE(m_link.board->markMode(), 1);
    page->findChild<QLineEdit *>("moveDistanceLD")->setText(distance);
    page->findChild<QPushButton *>("startBtn")->click();
    QTRY_COMPARE(m_link.board->lastTestMove(), sent);
}

void TestRollerAxis::switchWordAndClose()
{
    mode = QStringLiteral("夹爪标刻");
    // The value combines two controls: the combo index counts 2 and the check box 1. Starting from
    // 2 the index is 1, clicking the box gives 3, and setting the index to 0 leaves 1. Changing
    // one control must keep the other's part.
    CommonApi::GlobaDevParam["$M301"] = QStringLiteral("2");
    CommonApi::GlobaDevParam["$FUN2"] = QStringLiteral("2");
    DeviceInformationWidget hub;
    hub.findChild<QPushButton *>("btnRollerSettings")->click();
    auto *page = hub.findChild<RollerAxis *>();
    QVERIFY(page);
    QCOMPARE(page->windowTitle(), QStringLiteral("滚轴"));
    QCOMPARE(page->findChild<QComboBox *>("cboxTowards")->currentIndex(), 1);
    page->findChild<QCheckBox *>("direction_M301")->click();
    QTRY_COMPARE(m_link.board->parameters().value("$M301"), QStringLiteral("3"));
    page->findChild<QComboBox *>("cboxTowards")->setCurrentIndex(0);
    QTRY_COMPARE(m_link.board->parameters().value("$M301"), QStringLiteral("1"));
    page->close();
    QTRY_COMPARE(m_link.board->markMode(), 2);
    // Closing also removes the page from the hub, which may take a turn of the event loop, hence
    // the retrying check.
    QTRY_VERIFY(!hub.findChild<RollerAxis *>());
}

void TestRollerAxis::typedDecimalCommaGoesOnceAsAPoint_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("de comma") << 6 << "12,5" << QByteArray("$M303=12.5");
    QTest::newRow("pt comma") << 2 << "0,25" << QByteArray("$M303=0.25");
    QTest::newRow("it point") << 7 << "12.5" << QByteArray("$M303=12.5");
    QTest::newRow("en point") << 1 << "7.75" << QByteArray("$M303=7.75");
}

void TestRollerAxis::typedDecimalCommaGoesOnceAsAPoint()
{
    // The pitch "12,5" went out as "$M303=125", twice (Return, then focus loss).
    QFETCH(int, language);
    QFETCH(QString, typed);
    QFETCH(QByteArray, line);
    // Set before the page is built, so the fields are created under the language being tested.
    DecimalInput::setLanguage(language);
    RollerAxis *page = openPage();
    QLineEdit *pitch = page->findChild<QLineEdit *>("leads_M303");
    QLineEdit *next = page->findChild<QLineEdit *>("reductionRatio_M304");
    QVERIFY(pitch && next);
    QVERIFY(typeAndLeave(pitch, next, typed));
    // Lets the traffic finish first, so a second copy of the line would be in the list by the time
    // it is compared.
    QVERIFY(m_link.settle());
    // Compares the full list, so the value must arrive exactly once. The field that merely
    // received the focus must send nothing.
    QCOMPARE(m_link.received("$M303="), QList<QByteArray>{line});
    QVERIFY(m_link.received("$M304=").isEmpty());
}

VARNEX_TEST_MAIN(TestRollerAxis)
#include "tst_rolleraxis.moc"
