/*
 * Drives the AmplifyWidget page through its real child widgets and checks what arrives at a
 * simulated board, in the global parameter map and in the settings file. The services are
 * registered once, while the connection and part of the global state are renewed for each test. A
 * test first sets the globals it needs, then opens the page, edits fields, and lets the link
 * settle before it counts commands. Child widgets are found by object name, so renaming one in the
 * form breaks the lookup here.
 */
#include "CommonApi.h"
#include "ConfigSettings.h"
#include "DeviceInfo/AmplifyWidget.h"
#include "DeviceInfo/CalMirrorRotia.h"
#include "DeviceInfo/DeviceInformationWidget.h"
#include "Globals.h"
#include "SimulatedBoardLink.h"
#include "TestEnvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TestAmplifyWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void stepDistanceGoesToTheActiveLensKey_data();
    void stepDistanceGoesToTheActiveLensKey();
    void stepDistanceRelayedThroughTheHub();
    void leadCorrection_data();
    void leadCorrection();
    void leadButtonCorrectsTheLeadOnTheBoard();
    void conveyorDirectionIsSettingOnly();
    void resetRefillsFromTheMapAndSendsNothing();
    void testMoveUsesWidthExtensionMode();

private:
    // The returned pointer is borrowed: m_page owns the page until cleanup or the next call.
    AmplifyWidget *openPage();
    SimulatedBoardLink m_link;
    ConfigSettings *m_settings = nullptr;
    std::unique_ptr<AmplifyWidget> m_page;
};

void TestAmplifyWidget::initTestCase()
{
    // Both services have to be registered before the first page is built. The settings object has
    // this test as parent, so it outlives the pages.
    m_link.registerServices(this);
    m_settings = new ConfigSettings(TestEnvironment::root() + QStringLiteral("/SystemSeting.ini"), this);
    ServiceManage::Register(m_settings, QStringLiteral("ConfigSettings"));
}

void TestAmplifyWidget::init()
{
    // These are process-wide globals that tests change, so they are put back here rather than
    // trusted to the previous test. GlobaDevParam is not cleared at this point, so a test sets the
    // keys whose starting value matters to it.
    mode = QStringLiteral("平面标刻");
    StepDistance = 0.0;
    CommonApi::GlobaDevStatus.clear();
    // Removes keys an earlier test may have stored; the conveyor test relies on starting without
    // one.
    m_settings->removeGroup(QStringLiteral("System"));
    m_settings->sync();
    QVERIFY(m_link.connect());
}

void TestAmplifyWidget::cleanup()
{
    // The page goes first, while the link is still connected. The reset does no harm when a test
    // has already destroyed its page.
    m_page.reset();
    m_link.disconnect();
}

AmplifyWidget *TestAmplifyWidget::openPage()
{
    m_page = std::make_unique<AmplifyWidget>();
    m_page->show();
    return m_page.get();
}

// The value under "fm" selects the key: 1 leads to $VC116 and 0 to $VC016. The line edit is named
// StepDistance_VC016 in both cases.
void TestAmplifyWidget::stepDistanceGoesToTheActiveLensKey_data()
{
    QTest::addColumn<int>("lens");
    QTest::addColumn<QString>("key");
    QTest::newRow("second lens") << 1 << "$VC116";
    QTest::newRow("first lens") << 0 << "$VC016";
}

void TestAmplifyWidget::stepDistanceGoesToTheActiveLensKey()
{
    QFETCH(int, lens);
    QFETCH(QString, key);
    // Both entries have to be in place before openPage, since the field is expected to show the
    // value as soon as the page is open.
    CommonApi::GlobaDevStatus["fm"] = lens;
    CommonApi::GlobaDevParam[key] = QStringLiteral("20");
    AmplifyWidget *page = openPage();
    QSignalSpy steps(page, &AmplifyWidget::updateStepDistance);
    QLineEdit *step = page->findChild<QLineEdit *>("StepDistance_VC016");
    QCOMPARE(step->text(), QStringLiteral("20.000"));
    step->setText(QStringLiteral("12.5"));
    // setText does not emit editingFinished, so the test emits it to stand for the user leaving
    // the field.
    emit step->editingFinished();
    QCOMPARE(step->text(), QStringLiteral("12.500"));
    QCOMPARE(StepDistance, 12.5);
    QCOMPARE(steps.size(), 1);
    QCOMPARE(steps.at(0).at(0).toDouble(), 12.5);
    QVERIFY(m_link.settle());
    // The equals sign closes the key, so the prefix matches commands that set a value for exactly
    // this key.
    const QByteArray head = key.toUtf8() + '=';
    // One command per edit: the value used to go out twice, as typed and as shown.
    emit step->editingFinished();
    QVERIFY(m_link.settle());
    // Compares the whole list, not just its last entry, so a repeated command would fail the test
    // even with the right value. "12.5" has to travel in its displayed form, "12.500".
    QCOMPARE(m_link.received(head), QList<QByteArray>{head + "12.500"});
    QCOMPARE(m_link.board->parameters().value(key), QStringLiteral("12.500"));
    QCOMPARE(CommonApi::GlobaDevParam.value(key).toString(), QStringLiteral("12.500"));
}

void TestAmplifyWidget::stepDistanceRelayedThroughTheHub()
{
    CommonApi::GlobaDevParam["$FUN2"] = QStringLiteral("8");
    DeviceInformationWidget hub;
    QSignalSpy steps(&hub, &DeviceInformationWidget::sendStepDistance);
    QSignalSpy directions(&hub, &DeviceInformationWidget::sendDirection);
    // The page is looked up only after this click, which is expected to create it inside the hub.
    // The hub owns that page, so m_page stays empty in this test.
    hub.findChild<QPushButton *>("btnAmplifySettings")->click();
    auto *page = hub.findChild<AmplifyWidget *>();
    QVERIFY(page);
    QLineEdit *step = page->findChild<QLineEdit *>("StepDistance_VC016");
    step->setText(QStringLiteral("7"));
    emit step->editingFinished();
    page->findChild<QComboBox *>("cboxTowards_2")->setCurrentIndex(1);
    // value(0) returns an empty default when no signal came, so a missing signal shows up as a
    // failed comparison instead of an out-of-range access.
    QCOMPARE(steps.value(0).value(0).toDouble(), 7.0);
    QCOMPARE(directions.value(0).value(0).toBool(), true);
}

// The expected text is lead * actual / theory without trailing zeros: 4 * 10.05 / 10 = 4.02 and 5
// * 9.8 / 10 = 4.9. An actual travel of 0 means there is no measurement, and the lead stays 5.
void TestAmplifyWidget::leadCorrection_data()
{
    QTest::addColumn<double>("lead");
    QTest::addColumn<double>("theory");
    QTest::addColumn<double>("actual");
    QTest::addColumn<QString>("corrected");
    QTest::newRow("longer travel") << 4.0 << 10.0 << 10.05 << "4.02";
    QTest::newRow("shorter travel") << 5.0 << 10.0 << 9.8 << "4.9";
    QTest::newRow("no measurement") << 5.0 << 10.0 << 0.0 << "5";
}

void TestAmplifyWidget::leadCorrection()
{
    QFETCH(double, lead);
    QFETCH(double, theory);
    QFETCH(double, actual);
    QFETCH(QString, corrected);
    QCOMPARE(AmplifyWidget::correctedLead(lead, theory, actual), corrected);
}

void TestAmplifyWidget::leadButtonCorrectsTheLeadOnTheBoard()
{
    // Finds the correction dialog among the top-level windows. Hidden ones are skipped, because a
    // closed dialog may exist for a while before it is deleted.
    auto ratioDialog = [] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<CalMirrorRotia *>(w); dialog && dialog->isVisible())
                return dialog;
        }
        // The cast gives both return statements the same type, which the deduced return type of
        // the lambda requires.
        return static_cast<CalMirrorRotia *>(nullptr);
    };
    CommonApi::GlobaDevParam["$M503"] = QStringLiteral("4");
    AmplifyWidget *page = openPage();
    QLineEdit *lead = page->findChild<QLineEdit *>("leads_M503");
    auto *button = page->findChild<QPushButton *>("PitchCalculationBtn");
    QVERIFY(button->isEnabled());

    // Cancelled: nothing changes.
    button->click();
    CalMirrorRotia *dialog = ratioDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("导程校正计算"));
    QCOMPARE(dialog->findChild<QLineEdit *>("line_theory")->text(), QStringLiteral("10"));
    dialog->findChild<QPushButton *>("pushButton_reject")->click();
    QTRY_VERIFY(!ratioDialog());
    // Four decimals are the format of a value loaded from the map, while a corrected lead appears
    // as correctedLead writes it, "4.02".
    QCOMPARE(lead->text(), QStringLiteral("4.0000"));

    // The axis went 10.05 mm for a 10 mm move: the lead grows by that ratio and goes to the board.
    button->click();
    dialog = ratioDialog();
    QVERIFY(dialog);
    dialog->findChild<QLineEdit *>("line_actual")->setText(QStringLiteral("10.05"));
    dialog->findChild<QPushButton *>("pushButton_accept")->click();
    QCOMPARE(lead->text(), QStringLiteral("4.02"));
    QTRY_VERIFY(!ratioDialog());
    // Polls, because the command reaches the board through the link some time after the click.
    QTRY_COMPARE(m_link.board->parameters().value("$M503"), QStringLiteral("4.02"));
    QCOMPARE(CommonApi::GlobaDevParam.value("$M503").toString(), QStringLiteral("4.02"));
    QVERIFY(m_link.settle());
    // One entry in the list also proves that the cancelled round sent nothing.
    QCOMPARE(m_link.received("$M503="), QList<QByteArray>{"$M503=4.02"});

    // A dialog left open goes with its page.
    button->click();
    QVERIFY(ratioDialog());
    m_page.reset();
    QTRY_VERIFY(!ratioDialog());
}

void TestAmplifyWidget::conveyorDirectionIsSettingOnly()
{
    AmplifyWidget *page = openPage();
    auto *conveyor = page->findChild<QComboBox *>("cboxTowards_2");
    QCOMPARE(conveyor->currentIndex(), 0);
    QVERIFY(!m_settings->hasKey(QStringLiteral("System"), QStringLiteral("ConveyorBeltRunningDirection")));
    QSignalSpy directions(page, &AmplifyWidget::SendDirection);
    QVERIFY(m_link.settle());  // the page's login is in
    // Counted after settling, so that traffic from opening the page is not mistaken for a result
    // of the change below.
    const qsizetype before = m_link.lines.size();
    conveyor->setCurrentIndex(1);
    QCOMPARE(directions.size(), 1);
    QCOMPARE(directions.at(0).at(0).toBool(), true);
    // Reads the value by path, group and key through a separate QSettings, so the stored location
    // is checked and not just the page's own view of it.
    QSettings file(TestEnvironment::root() + QStringLiteral("/SystemSeting.ini"), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("System/ConveyorBeltRunningDirection")).toBool(), true);
    QVERIFY(m_link.settle());
    QCOMPARE(m_link.lines.size(), before + 1);  // only the settling status request
}

void TestAmplifyWidget::resetRefillsFromTheMapAndSendsNothing()
{
    CommonApi::GlobaDevParam["$M501"] = QStringLiteral("3");
    AmplifyWidget *page = openPage();
    // The single value 3 has to show up in two widgets: a ticked box and the second entry of the
    // direction list.
    QVERIFY(page->findChild<QCheckBox *>("direction_M501")->isChecked());
    QCOMPARE(page->findChild<QComboBox *>("cboxTowards")->currentIndex(), 1);
    QLineEdit *ratio = page->findChild<QLineEdit *>("reductionRatio_M504");
    QLineEdit *current = page->findChild<QLineEdit *>("RunCurrent_M514");
    // Both fields are changed without editingFinished, so these are pending edits that the reset
    // has to throw away.
    ratio->setText(QStringLiteral("99"));
    current->setText(QStringLiteral("12"));
    page->findChild<QPushButton *>("resetBtn")->click();
    QCOMPARE(ratio->text(), QStringLiteral("10.0000"));
    QCOMPARE(current->text(), QStringLiteral("80"));
    QVERIFY(m_link.settle());
    // The prefix covers the lead, ratio, direction and current keys used in this file, so a reset
    // that wrote any of them back would be noticed.
    QVERIFY(m_link.received("$M5").isEmpty());
}

void TestAmplifyWidget::testMoveUsesWidthExtensionMode()
{
    // Set before the page is opened; init puts the usual mode back for the next test.
    mode = QStringLiteral("夹爪标刻");
    AmplifyWidget *page = openPage();
    page->findChild<QCheckBox *>("test_checkBox")->setChecked(true);
    // Ticking the box must switch the board to mark mode 3 before the move starts, and the move
    // command repeats that mode as its first number.
    QTRY_COMPARE(m_link.board->markMode(), 3);
    page->findChild<QLineEdit *>("moveDistanceLD")->setText(QStringLiteral("2.5"));
    page->findChild<QPushButton *>("startBtn")->click();
    QTRY_COMPARE(m_link.board->lastTestMove(), QStringLiteral("3,0,2.5"));
    // Closing hides the page but does not destroy it, so the return to mode 2 is tied to the close
    // and not to the destructor.
    page->close();
    QTRY_COMPARE(m_link.board->markMode(), 2);
}

// The test class uses Q_OBJECT inside a .cpp file, so its moc code is included below, where the
// class is complete.
VARNEX_TEST_MAIN(TestAmplifyWidget)
#include "tst_amplifywidget.moc"
