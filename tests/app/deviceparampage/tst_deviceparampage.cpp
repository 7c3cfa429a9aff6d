/*
 * Exercises the device parameter pages against a simulated board, mostly through the gripper page:
 * what a field shows, what an edit sends, what is refused and what happens without a link. An
 * accepted edit is followed from the field into the shared parameter map and on to the board's
 * parameters. The marking mode is set and the link connected before each test, and the page is
 * destroyed before the link is dropped. Arrivals are polled for; checks that nothing was sent
 * first settle the link or, with the link down, wait briefly.
 */
#include "CommonApi.h"
#include "DeviceInfo/AmplifyWidget.h"
#include "DeviceInfo/DeviceParamCommand.h"
#include "DeviceInfo/DeviceValueRefusal.h"
#include "DeviceInfo/GrabPlateWidget.h"
#include "DeviceInfo/LaserSources.h"
#include "DeviceInfo/RollerAxis.h"
#include "DeviceInfo/ZAxisWidget.h"
#include "Globals.h"
#include "SimulatedBoardLink.h"
#include "TestEnvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// Global because a Qt message handler is a plain function and gets no pointer to the test object.
QStringList g_log;

// While installed, this takes the place of the normal output, so messages go into the list and are
// not printed.
void keepLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_log << message;
}
} // namespace

class TestDeviceParamPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void commandsCarryOneNumericAssignment_data();
    void commandsCarryOneNumericAssignment();
    void fieldsShowTheMapWithoutAddingKeys();
    void fieldsAcceptPlainDecimalsOnly_data();
    void fieldsAcceptPlainDecimalsOnly();
    void editsReachTheBoardAndTheMap_data();
    void editsReachTheBoardAndTheMap();
    void refusedTextIsNeitherSentNorStored();
    void valuesOutOfRangeAreRefusedInThePage_data();
    void valuesOutOfRangeAreRefusedInThePage();
    void maxSpeedIsAnnouncedAfterItIsStored();
    void leavingAFieldSendsOnlyItsEditAndLeavesForeignFieldsAlone();
    void bitKeysKeepOtherBits();
    void testRunAndCloseSetTheMarkingMode();
    void linkDownLeavesEverythingAndTellsOnce();
    void loginTokenNeverReachesTheLog();

private:
    GrabPlateWidget *openPage();
    SimulatedBoardLink m_link;
    std::unique_ptr<GrabPlateWidget> m_page;
};

void TestDeviceParamPage::initTestCase()
{
    m_link.registerServices(this);
}

void TestDeviceParamPage::init()
{
    // The mode is a global that testRunAndCloseSetTheMarkingMode changes, so it is put back before
    // every test.
    mode = QStringLiteral("平面标刻");
    QVERIFY(m_link.connect());
}

void TestDeviceParamPage::cleanup()
{
    m_page.reset();
    m_link.disconnect();
}

// m_page owns the page and the caller only borrows it: a second call destroys the page of the
// first, after the new one is built. Tests fill the parameter map before calling this, so that the
// page opens on their values.
GrabPlateWidget *TestDeviceParamPage::openPage()
{
    m_page = std::make_unique<GrabPlateWidget>();
    m_page->show();
    return m_page.get();
}

void TestDeviceParamPage::commandsCarryOneNumericAssignment_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("integer") << "$M401" << "3" << QByteArray("$M401=3\n");
    // The text goes out exactly as given; trailing zeros are not trimmed.
    QTest::newRow("signed decimal") << "$VC116" << "-12.500" << QByteArray("$VC116=-12.500\n");
    QTest::newRow("trailing point") << "$M404" << "3." << QByteArray("$M404=3.\n");
    QTest::newRow("exponent") << "$M409" << "1e3" << QByteArray("$M409=1e3\n");
    // $RS is the one key here whose value is three numbers separated by commas.
    QTest::newRow("test move") << "$RS" << "2,66,10" << QByteArray("$RS=2,66,10\n");
    // From this row on the input is refused, and the refusal is an empty byte array with not even
    // a line end.
    QTest::newRow("empty") << "$M404" << "" << QByteArray();
    QTest::newRow("minus") << "$M404" << "-" << QByteArray();
    QTest::newRow("point") << "$M404" << "." << QByteArray();
    // Put on the wire unchanged, this would be two lines, $M402=1 and $FUN2=255.
    QTest::newRow("second line") << "$M402" << "1\n$FUN2=255" << QByteArray();
    QTest::newRow("carriage return") << "$M402" << "1\r" << QByteArray();
    QTest::newRow("equals") << "$M402" << "1=2" << QByteArray();
    QTest::newRow("text") << "$M402" << "abc" << QByteArray();
    QTest::newRow("key with underscore") << "$M_1" << "1" << QByteArray();
    QTest::newRow("key without dollar") << "M401" << "1" << QByteArray();
    // The test move needs all three numbers, so two are refused.
    QTest::newRow("test move of two") << "$RS" << "2,66" << QByteArray();
}

void TestDeviceParamPage::commandsCarryOneNumericAssignment()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, line);
    QCOMPARE(DeviceParamCommand::build(key, value), line);
}

void TestDeviceParamPage::fieldsShowTheMapWithoutAddingKeys()
{
    CommonApi::GlobaDevParam["$M404"] = QStringLiteral("3");
    CommonApi::GlobaDevParam["$M407"] = QStringLiteral("12.5");
    // No number on purpose: the field must show such text unchanged instead of formatting it as 0.
    CommonApi::GlobaDevParam["$M408"] = QStringLiteral("abc");
    CommonApi::GlobaDevParam["$M402"] = QStringLiteral("25600");
    CommonApi::GlobaDevParam["$M414"] = QStringLiteral("80.50");
    // Removed so that the page meets a key the map does not have.
    CommonApi::GlobaDevParam.remove(QStringLiteral("$M410"));
    GrabPlateWidget *page = openPage();
    auto text = [page](const char *name) { return page->findChild<QLineEdit *>(name)->text(); };
    // Reduction and speed fields are formatted to four decimals, so 3 becomes 3.0000, while the
    // pulses and current fields below show the stored text as it is.
    QCOMPARE(text("reductionRatio_M404"), QStringLiteral("3.0000"));
    QCOMPARE(text("startSpeed_M407"), QStringLiteral("12.5000"));
    QCOMPARE(text("defaultSpeed_M408"), QStringLiteral("abc"));
    QCOMPARE(text("pulses_M402"), QStringLiteral("25600"));
    QCOMPARE(text("RunCurrent_M414"), QStringLiteral("80.50"));
    QCOMPARE(text("acceleration_M410"), QString());
    // The subscript operator of a Qt map inserts an empty entry for a missing key, so filling the
    // fields must not read the map that way.
    QVERIFY(!CommonApi::GlobaDevParam.contains(QStringLiteral("$M410")));
    // Not device fields: the distance and the workpiece diameter keep their own texts.
    QCOMPARE(text("moveDistanceLD"), QStringLiteral("10"));
    QCOMPARE(text("lineEdit_diameter"), QStringLiteral("66"));
    QVERIFY(!page->findChild<QLineEdit *>("leads_M403")->isVisibleTo(page));
    QCOMPARE(page->windowTitle(), QStringLiteral("夹爪"));
}

void TestDeviceParamPage::fieldsAcceptPlainDecimalsOnly_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Six decimals fit; the seventh digit is dropped.
    QTest::newRow("seventh decimal") << "12.1234567" << "12.123456";
    QTest::newRow("trailing point") << "-3." << "-3.";
    // Only the refused letter is lost: the 1 and the 3 are still accepted, which leaves 13 and not
    // 1000.
    QTest::newRow("exponent") << "1e3" << "13";
    QTest::newRow("second point") << "1.2.3" << "1.23";
    QTest::newRow("plus and comma") << "+4,5" << "45";
}

void TestDeviceParamPage::fieldsAcceptPlainDecimalsOnly()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QLineEdit *edit = openPage()->findChild<QLineEdit *>("maxSpeed_M409");
    edit->clear();
    // Typed key by key, so each character is accepted or refused on its own and the rest of the
    // text still gets in.
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), shown);
}

void TestDeviceParamPage::editsReachTheBoardAndTheMap_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("key");
    QTest::newRow("raw pulses") << "pulses_M402" << "2000" << "$M402";
    QTest::newRow("decimal") << "reductionRatio_M404" << "12.5" << "$M404";
    // The trailing point must survive: board and map are both compared with "-3." as text, not as
    // a number.
    QTest::newRow("negative") << "minCoordinate_M405" << "-3." << "$M405";
}

void TestDeviceParamPage::editsReachTheBoardAndTheMap()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, key);
    QLineEdit *edit = openPage()->findChild<QLineEdit *>(field);
    edit->setText(typed);
    // setText does not end an edit, so the signal is emitted by hand as Return or a loss of focus
    // would.
    emit edit->editingFinished();
    QTRY_COMPARE(m_link.board->parameters().value(key), typed);
    QCOMPARE(CommonApi::GlobaDevParam.value(key).toString(), typed);
}

void TestDeviceParamPage::refusedTextIsNeitherSentNorStored()
{
    // A stored text carrying a line feed used to go out as a second board command.
    CommonApi::GlobaDevParam["$M402"] = QStringLiteral("1\n$FUN2=255");
    GrabPlateWidget *page = openPage();
    QLineEdit *pulses = page->findChild<QLineEdit *>("pulses_M402");
    // Ends the edit without changing the text, so what is tried here is the stored value itself.
    emit pulses->editingFinished();
    QLineEdit *ratio = page->findChild<QLineEdit *>("reductionRatio_M404");
    // An empty field has no value to send, so the page has to restore the old one.
    ratio->clear();
    emit ratio->editingFinished();
    // The workpiece diameter is no board parameter.
    QLineEdit *diameterEdit = page->findChild<QLineEdit *>("lineEdit_diameter");
    diameterEdit->setText(QStringLiteral("30"));
    emit diameterEdit->editingFinished();
    QVERIFY(m_link.settle());
    QVERIFY(m_link.received("$FUN2").isEmpty());
    QVERIFY(m_link.received("$M402").isEmpty());
    QVERIFY(m_link.received("$M404").isEmpty());
    // The part of a field's name after the underscore gives its key, as in pulses_M402 and $M402;
    // by that rule the diameter field would turn into $diameter.
    QVERIFY(m_link.received("$diameter").isEmpty());
    QCOMPARE(m_link.board->parameters().value("$FUN2"), QStringLiteral("0"));
    QCOMPARE(ratio->text(), QStringLiteral("10.0000"));  // the board's value again
    QVERIFY(!CommonApi::GlobaDevParam.contains(QStringLiteral("$diameter")));
    // The start button stays disabled until the test box is ticked.
    page->findChild<QCheckBox *>("test_checkBox")->setChecked(true);
    page->findChild<QPushButton *>("startBtn")->click();
    // The middle number is the workpiece diameter: 30 replaces the default 66. This is how the
    // field reaches the board at all.
    QTRY_COMPARE(m_link.board->lastTestMove(), QStringLiteral("2,30,10"));
}

void TestDeviceParamPage::valuesOutOfRangeAreRefusedInThePage_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("range"); // as the refusal states it; empty: the value is sent
    // Each went to the board at once, with no word to the operator.
    QTest::newRow("jump speed") << "laser" << "line_L101" << "1000000000" << "0 至 900000";
    QTest::newRow("jump delay") << "laser" << "line_L105" << "-50" << "0 至 10000000";
    QTest::newRow("corner delay") << "laser" << "line_L108" << "-5" << "0 至 10000000";
    // The same field as the row above with an accepted value, which shows that the refusal depends
    // on the number and not on the field.
    QTest::newRow("corner delay in range") << "laser" << "line_L108" << "5" << "";
    QTest::newRow("roller current") << "roller" << "RunCurrent_M314" << "900" << "0 至 100";
    QTest::newRow("roller top speed") << "roller" << "maxSpeed_M309" << "1000000000" << "0 至 10000";
    // This range excludes 0 itself, as does the one for gripper pulses; the other ranges start at
    // 0.
    QTest::newRow("roller reduction") << "roller" << "reductionRatio_M304" << "-10" << "大于 0 且不超过 10000";
    QTest::newRow("gripper current") << "gripper" << "RunCurrent_M414" << "900" << "0 至 100";
    QTest::newRow("gripper pulses") << "gripper" << "pulses_M402" << "-25600" << "大于 0 且不超过 10000000";
    QTest::newRow("Z current") << "z" << "RunCurrent_M225" << "900" << "0 至 100";
    QTest::newRow("Z speed") << "z" << "autoSpeed_M204" << "1000000000" << "0 至 10000";
    QTest::newRow("Z current in range") << "z" << "RunCurrent_M225" << "75" << "";
    // The width extension's idle current had no range at all.
    QTest::newRow("width-extension idle current") << "amplify" << "RunCurrent_M515" << "900" << "0 至 100";
    QTest::newRow("width-extension current") << "amplify" << "RunCurrent_M514" << "900" << "0 至 100";
}

// Typed as an operator types, Return ends the edit: out of range, nothing reaches the board, the
// page says which field and range, and the field shows the board's value again.
void TestDeviceParamPage::valuesOutOfRangeAreRefusedInThePage()
{
    QFETCH(QString, page);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, range);
    // The pages are different classes, so the test holds them as plain widgets and finds fields by
    // object name.
    std::unique_ptr<QWidget> window;
    // A page name that matches none of these branches opens the gripper page.
    if (page == QLatin1String("laser"))
        window = std::make_unique<LaserSources>();
    else if (page == QLatin1String("roller"))
        window = std::make_unique<RollerAxis>();
    else if (page == QLatin1String("z"))
        window = std::make_unique<ZAxisWidget>();
    else if (page == QLatin1String("amplify"))
        window = std::make_unique<AmplifyWidget>();
    else
        window = std::make_unique<GrabPlateWidget>();
    window->show();
    window->activateWindow();
    // A widget receives the focus only in an active window, so setFocus below depends on this
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(window.get(), 30000));
    QLineEdit *edit = window->findChild<QLineEdit *>(field);
    QVERIFY(edit);
    const QString key = DeviceParamPage::keyForName(field);
    // Taken before typing, as the text the field must return to after a refusal.
    const QString before = edit->text();
    edit->setFocus(Qt::TabFocusReason);
    // Selected so that the typed text replaces the old value instead of being added to it.
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    // QLineEdit ends the edit on Return only when its validator accepts the text. An out-of-range
    // number therefore has to pass the validator, or the page would never get to refuse it with a
    // message.
    QTest::keyClick(edit, Qt::Key_Return);
    // The first may be answered by a status request the page sent on opening; the second then
    // follows everything the edit sent.
    QVERIFY(m_link.settle() && m_link.settle());
    // Looked up by the refusal's own object name, so another message box on the page is not taken
    // for it.
    auto *box = window->findChild<QMessageBox *>(QLatin1String(DeviceValueRefusal::kObjectName));
    if (range.isEmpty()) {
        // Exactly one line is expected, so a value sent twice fails as well. The equals sign keeps
        // longer keys with the same beginning out of the match.
        QCOMPARE(m_link.received((key + QLatin1Char('=')).toUtf8()), QList<QByteArray>{(key + QLatin1Char('=') + typed).toUtf8()});
        QVERIFY(!box);
        return;
    }
    QVERIFY2(m_link.received((key + QLatin1Char('=')).toUtf8()).isEmpty(), qPrintable(key + QStringLiteral(" was sent")));
    QVERIFY(box && box->isVisible());
    QVERIFY2(box->text().contains(key) && box->text().contains(typed) && box->text().contains(range), qPrintable(box->text()));
    QCOMPARE(edit->text(), before);
    // The refused value must not have changed the board or the map, so the two still agree.
    QCOMPARE(m_link.board->parameters().value(key), CommonApi::GlobaDevParam.value(key).toString());
}

void TestDeviceParamPage::maxSpeedIsAnnouncedAfterItIsStored()
{
    // The mark panel used to read the previous maximum speed on this notification.
    GrabPlateWidget *page = openPage();
    QString seen;
    // Reads the map at the moment of the signal. Reading it after the edit would not show whether
    // the value was stored before the announcement.
    connect(page, &DeviceParamPage::SendMotorMaxSpeedValue, this,
            [&seen] { seen = CommonApi::GlobaDevParam.value(QStringLiteral("$M409")).toString(); });
    QLineEdit *edit = page->findChild<QLineEdit *>("maxSpeed_M409");
    edit->setText(QStringLiteral("250"));
    emit edit->editingFinished();
    QCOMPARE(seen, QStringLiteral("250"));
    QTRY_COMPARE(m_link.board->parameters().value("$M409"), QStringLiteral("250"));
}

void TestDeviceParamPage::leavingAFieldSendsOnlyItsEditAndLeavesForeignFieldsAlone()
{
    // Leaving a field used to send its value again, changed or not.
    GrabPlateWidget *page = openPage();
    QLineEdit *own = page->findChild<QLineEdit *>("reductionRatio_M404");
    // Has no parent and does not belong to the page, standing for a field elsewhere in the
    // application.
    QLineEdit foreign;
    QSignalSpy foreignFinished(&foreign, &QLineEdit::editingFinished);
    // The arguments are the widget losing the focus and the one gaining it. The page must not end
    // the edit of a field that is not its own.
    page->onFocusChanged(&foreign, own);
    QCOMPARE(foreignFinished.size(), 0);
    // Left without a change, so nothing may be sent.
    page->onFocusChanged(own, &foreign);
    own->setText(QStringLiteral("12"));
    emit own->editingFinished();  // Return
    page->onFocusChanged(own, &foreign);
    emit own->editingFinished();  // the field's own end of editing on focus loss
    QVERIFY(m_link.settle());
    // The edit ends three times after the text becomes 12, but only the first end finds a change;
    // with the unchanged leave before it, that makes one line in total.
    QCOMPARE(m_link.received("$M404="), QList<QByteArray>{"$M404=12"});
}

void TestDeviceParamPage::bitKeysKeepOtherBits()
{
    // In 2 the lowest bit is clear, so the direction box is off, and the next bit is set, so the
    // combo box stands at index 1.
    CommonApi::GlobaDevParam["$M401"] = QStringLiteral("2");
    GrabPlateWidget *page = openPage();
    auto *direction = page->findChild<QCheckBox *>("direction_M401");
    auto *towards = page->findChild<QComboBox *>("cboxTowards");
    QVERIFY(!direction->isChecked());
    QCOMPARE(towards->currentIndex(), 1);
    direction->click();
    // 2 + 1 = 3. The board itself started at 0, so the 3 shows that the new value is built from
    // the map.
    QTRY_COMPARE(m_link.board->parameters().value("$M401"), QStringLiteral("3"));
    towards->setCurrentIndex(0);
    // Index 0 clears the bit worth 2 and keeps the direction bit: 3 - 2 = 1.
    QTRY_COMPARE(m_link.board->parameters().value("$M401"), QStringLiteral("1"));
    QCOMPARE(CommonApi::GlobaDevParam.value("$M401").toString(), QStringLiteral("1"));
}

void TestDeviceParamPage::testRunAndCloseSetTheMarkingMode()
{
    // Set before the page opens; the close below must lead to the mark mode that belongs to this
    // text.
    mode = QStringLiteral("扩幅标刻");
    GrabPlateWidget *page = openPage();
    auto *start = page->findChild<QPushButton *>("startBtn");
    QVERIFY(!start->isEnabled());
    page->findChild<QCheckBox *>("test_checkBox")->setChecked(true);
    QVERIFY(start->isEnabled());
    // Ticking the test box alone switches the board to mark mode 2, before any move is started.
    QTRY_COMPARE(m_link.board->markMode(), 2);
    start->click();
    // 66 is the default diameter and 10 matches the default distance text in the page.
    QTRY_COMPARE(m_link.board->lastTestMove(), QStringLiteral("2,66,10"));
    QTRY_COMPARE(m_link.board->state(), QStringLiteral("Run"));
    page->findChild<QPushButton *>("stopBtn")->click();
    QTRY_COMPARE(m_link.board->state(), QStringLiteral("Idle"));
    page->close();
    // Closing the page ends mode 2 and sets the mode for the current marking text, here 3.
    QTRY_COMPARE(m_link.board->markMode(), 3);

    // A marking text that is not recognised must lead to mode 0 on closing. The second openPage
    // also destroys the page just closed.
    mode = QStringLiteral("something else");
    openPage()->close();
    QTRY_COMPARE(m_link.board->markMode(), 0);
}

void TestDeviceParamPage::linkDownLeavesEverythingAndTellsOnce()
{
    CommonApi::GlobaDevParam["$M401"] = QStringLiteral("2");
    GrabPlateWidget *page = openPage();
    // Cuts the connection on the application's side while the page stays open.
    m_link.net->DestroyTelnet();
    QVERIFY(!m_link.net->isConnectedTelnet());
    auto *direction = page->findChild<QCheckBox *>("direction_M401");
    direction->click();
    page->findChild<QComboBox *>("cboxTowards")->setCurrentIndex(0);
    QVERIFY(!direction->isChecked());
    // The combo box returns to index 1, the state that matches the 2 still in the map.
    QCOMPARE(page->findChild<QComboBox *>("cboxTowards")->currentIndex(), 1);
    QCOMPARE(CommonApi::GlobaDevParam.value("$M401").toString(), QStringLiteral("2"));
    page->findChild<QCheckBox *>("test_checkBox")->setChecked(true);
    QVERIFY(!page->findChild<QPushButton *>("startBtn")->isEnabled());
    QCOMPARE(page->findChildren<QMessageBox *>().size(), 1);
    // Direction, combo box and test box were each refused, which makes three notices sharing one
    // box. Putting a control back must not count as another attempt.
    QCOMPARE(page->offlineNotices(), 3);
    // A stop that cannot reach the board says so each time.
    page->findChild<QPushButton *>("stopBtn")->click();
    page->findChild<QPushButton *>("stopBtn")->click();
    QStringList notices;
    for (const QMessageBox *box : page->findChildren<QMessageBox *>())
        notices << box->text();
    // Sorted so that the comparison does not depend on the order in which the boxes are found.
    notices.sort();
    QCOMPARE(notices, (QStringList{QStringLiteral("设备未连接，无法停止"), QStringLiteral("设备未连接，无法停止"),
                                   QStringLiteral("设备未连接，设置未发送")}));
    QLineEdit *ratio = page->findChild<QLineEdit *>("reductionRatio_M404");
    ratio->setText(QStringLiteral("7"));
    emit ratio->editingFinished();
    QCOMPARE(ratio->text(), QStringLiteral("7"));  // kept for when the link is back
    // The map keeps the board's own text with three decimals; the four decimals seen in the field
    // are formatting only.
    QCOMPARE(CommonApi::GlobaDevParam.value("$M404").toString(), QStringLiteral("10.000"));
    QTest::qWait(50);
    QVERIFY(m_link.received("$M401").isEmpty());
    QVERIFY(m_link.received("$DM").isEmpty());
    QCOMPARE(m_link.board->parameters().value("$M401"), QStringLiteral("0"));
}

void TestDeviceParamPage::loginTokenNeverReachesTheLog()
{
    g_log.clear();
    // Installed before the page opens, so whatever is logged from then until the login is checked
    // is kept.
    const QtMessageHandler previous = qInstallMessageHandler(keepLog);
    QSignalSpy login(m_link.board.get(), &BoardSimulator::loginChecked);
    openPage();
    const bool answered = login.wait(5000);
    // Restored before the first check, because a failing QVERIFY returns at once and would leave
    // the handler installed for later tests.
    qInstallMessageHandler(previous);
    QVERIFY(answered);
    QVERIFY(login.at(0).at(0).toBool());
    const QByteArray line = m_link.received("$LI=").last();
    // "$LI=" is four characters long, and the rest of the line is the token.
    const QString token = QString::fromUtf8(line.mid(4));
    // Every string contains the empty string, so with an empty token the loop below would fail on
    // the first message for the wrong reason.
    QVERIFY(!token.isEmpty());
    for (const QString &message : std::as_const(g_log))
        QVERIFY2(!message.contains(token), qPrintable(message));
}

VARNEX_TEST_MAIN(TestDeviceParamPage)
#include "tst_deviceparampage.moc"
