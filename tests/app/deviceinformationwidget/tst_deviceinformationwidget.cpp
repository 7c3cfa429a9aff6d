/*
 * Runs the device hub window against a simulated board and checks that its switches, page buttons
 * and relayed signals agree with the feature words $FUN1 and $FUN2. The link is connected before
 * each test, and afterwards the window is destroyed before the link is dropped. Tests put values
 * into the shared parameter map first, then build the window and click children found by object
 * name. Outcomes are read from the switch, the map and the board's own parameters.
 */
#include "CommonApi.h"
#include "DeviceInfo/DeviceInformationWidget.h"
#include "DeviceInfo/GrabPlateWidget.h"
#include "DeviceInfo/VisionConfig.h"
#include "DeviceInfo/WifiConfig.h"
#include "Globals.h"
#include "SimulatedBoardLink.h"
#include "TestEnvironment.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TestDeviceInformationWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void switchesShowTheFeatureWords();
    void switchSetsItsBitOnTheBoard_data();
    void switchSetsItsBitOnTheBoard();
    void unreadableWordIsNotRewritten();
    void linkDownLeavesSwitchesAndTellsOnce();
    void relaysPageSignals();
    void gripperButtonOpensItsPage();
    void networkButtonOpensTheWifiWindow();
    void visionButtonRelaysTheExposure();

private:
    // Needs m_hub to be built already. The result is null when the window has no check box of that
    // name.
    QCheckBox *box(const char *name) const { return m_hub->findChild<QCheckBox *>(name); }
    QPushButton *button(const char *name) const { return m_hub->findChild<QPushButton *>(name); }
    // Declared before m_hub and therefore destroyed after it, so a window still open at the end
    // does not outlive the link.
    SimulatedBoardLink m_link;
    std::unique_ptr<DeviceInformationWidget> m_hub;
};

void TestDeviceInformationWidget::initTestCase()
{
    // No camera is plugged in for the vision page.
    qputenv("VARNEX_TEST_CAMERAS", "@" + (TestEnvironment::root() + QStringLiteral("/no-cameras.txt")).toUtf8());
    // Registered once for the whole run, while the connection is made anew for each test.
    m_link.registerServices(this);
}

void TestDeviceInformationWidget::init()
{
    QVERIFY(m_link.connect());
}

void TestDeviceInformationWidget::cleanup()
{
    m_hub.reset();
    m_link.disconnect();
}

void TestDeviceInformationWidget::switchesShowTheFeatureWords()
{
    CommonApi::GlobaDevParam["$FUN1"] = QStringLiteral("3");
    // 9 is 8 + 1: the width extension bit (8) is set, the roller (2) and gripper (4) bits are
    // clear. The Z axis has its bit (1) in $FUN1, where 3 sets it.
    CommonApi::GlobaDevParam["$FUN2"] = QStringLiteral("9");
    m_hub = std::make_unique<DeviceInformationWidget>();
    QVERIFY(box("cbZAxisSettings")->isChecked());
    QVERIFY(!box("cbRollerSettings")->isChecked());
    QVERIFY(!box("cbGrabSettings")->isChecked());
    QVERIFY(box("cbAmplifySettings")->isChecked());
    // The gripper page can be opened only while the gripper switch is on.
    QVERIFY(!button("btnGrabSettings")->isEnabled());
    QCOMPARE(m_hub->windowTitle(), QStringLiteral("设备配置"));
    QVERIFY(m_hub->isWindow());
    QCOMPARE(m_hub->windowModality(), Qt::ApplicationModal);
    QVERIFY(m_link.settle());
    // The first line is compared with itself, so its content is not checked; what counts is that
    // exactly two lines arrived and the second is "?".
    QCOMPARE(m_link.lines, (QList<QByteArray>{m_link.lines.first(), "?"}));  // the login; the hub sends nothing on opening
}

void TestDeviceInformationWidget::switchSetsItsBitOnTheBoard_data()
{
    QTest::addColumn<QString>("before");  // "$FUN2"; null: absent from the map
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("after");
    // 9 + 4 = 13: the gripper bit joins the bits already there.
    QTest::newRow("gripper on") << "9" << "cbGrabSettings" << "$FUN2" << "13";
    // An absent word counts as 0, so only the roller bit remains in the result.
    QTest::newRow("roller on, word absent") << QString() << "cbRollerSettings" << "$FUN2" << "2";
    // 15 - 8 = 7: switching off clears one bit and keeps the other three.
    QTest::newRow("width extension off") << "15" << "cbAmplifySettings" << "$FUN2" << "7";
    QTest::newRow("Z axis on") << "9" << "cbZAxisSettings" << "$FUN1" << "1";
}

void TestDeviceInformationWidget::switchSetsItsBitOnTheBoard()
{
    QFETCH(QString, before);
    QFETCH(QString, control);
    QFETCH(QString, key);
    QFETCH(QString, after);
    // isNull tells the default QString() from an empty text, so a row holding "" would store an
    // empty word instead of removing the key.
    if (before.isNull())
        CommonApi::GlobaDevParam.remove(QStringLiteral("$FUN2"));
    else
        CommonApi::GlobaDevParam["$FUN2"] = before;
    m_hub = std::make_unique<DeviceInformationWidget>();
    // Attached after the window is built, so just the signals caused by the click are counted.
    QSignalSpy modes(m_hub.get(), &DeviceInformationWidget::sendupdateMarkModeSignal);
    box(qPrintable(control))->click();
    QCOMPARE(CommonApi::GlobaDevParam.value(key).toString(), after);
    QCOMPARE(modes.size(), 1);
    // The map is already right when click returns, but the board gets the line over the link, so
    // its value is polled.
    QTRY_COMPARE(m_link.board->parameters().value(key), after);
    if (control == QLatin1String("cbGrabSettings"))
        QVERIFY(button("btnGrabSettings")->isEnabled());
}

void TestDeviceInformationWidget::unreadableWordIsNotRewritten()
{
    // A stored text that is no number was rewritten as if it were 0, wiping the board's other bits.
    CommonApi::GlobaDevParam["$FUN2"] = QStringLiteral("1\n$FUN2=255");
    m_hub = std::make_unique<DeviceInformationWidget>();
    box("cbGrabSettings")->click();
    QVERIFY(!box("cbGrabSettings")->isChecked());
    // Settling first gives anything the click sent time to arrive; without it, an empty result
    // would prove nothing.
    QVERIFY(m_link.settle());
    QVERIFY(m_link.received("$FUN2").isEmpty());
    QCOMPARE(CommonApi::GlobaDevParam.value("$FUN2").toString(), QStringLiteral("1\n$FUN2=255"));
}

void TestDeviceInformationWidget::linkDownLeavesSwitchesAndTellsOnce()
{
    CommonApi::GlobaDevParam["$FUN2"] = QStringLiteral("9");
    m_hub = std::make_unique<DeviceInformationWidget>();
    m_link.net->DestroyTelnet();
    box("cbGrabSettings")->click();
    // A second refused switch must not open a second message box.
    box("cbRollerSettings")->click();
    QVERIFY(!box("cbGrabSettings")->isChecked());
    QVERIFY(!box("cbRollerSettings")->isChecked());
    QCOMPARE(CommonApi::GlobaDevParam.value("$FUN2").toString(), QStringLiteral("9"));
    QCOMPARE(m_hub->findChildren<QMessageBox *>().size(), 1);
    QCOMPARE(m_hub->findChildren<QMessageBox *>().at(0)->text(), QStringLiteral("设备未连接，设置未发送"));
    // With the link down there is no answer to settle on, so a short fixed wait gives a stray line
    // time to show up.
    QTest::qWait(50);
    QVERIFY(m_link.received("$FUN2").isEmpty());
    // The 9 was put into the map only; the board has held its own 0 all along.
    QCOMPARE(m_link.board->parameters().value("$FUN2"), QStringLiteral("0"));
}

void TestDeviceInformationWidget::relaysPageSignals()
{
    m_hub = std::make_unique<DeviceInformationWidget>();
    QSignalSpy step(m_hub.get(), &DeviceInformationWidget::sendStepDistance);
    QSignalSpy direction(m_hub.get(), &DeviceInformationWidget::sendDirection);
    m_hub->onReceiveStep(12.5);
    m_hub->onReceiveDirection(true);
    // value() on a list returns a default when the entry is missing, so a signal that was never
    // sent fails the comparison instead of indexing out of range.
    QCOMPARE(step.value(0).value(0).toDouble(), 12.5);
    QCOMPARE(direction.value(0).value(0).toBool(), true);
}

void TestDeviceInformationWidget::gripperButtonOpensItsPage()
{
    // 4 is the gripper bit alone, which enables the button clicked below.
    CommonApi::GlobaDevParam["$FUN2"] = QStringLiteral("4");
    m_hub = std::make_unique<DeviceInformationWidget>();
    m_hub->show();
    button("btnGrabSettings")->click();
    auto *page = m_hub->findChild<GrabPlateWidget *>();
    QVERIFY(page);
    QVERIFY(page->isVisible());
    page->close();
    // The closed page must disappear from the hub. Polling keeps the event loop running, which a
    // deferred delete needs.
    QTRY_VERIFY(!m_hub->findChild<GrabPlateWidget *>());
}

void TestDeviceInformationWidget::networkButtonOpensTheWifiWindow()
{
    m_hub = std::make_unique<DeviceInformationWidget>();
    m_hub->show();
    QVERIFY(button("btnWIFISettings")->isEnabled());
    button("btnWIFISettings")->click();
    auto *page = m_hub->findChild<WifiConfig *>();
    QVERIFY(page);
    // The hub owns the page as a child, yet it has to be a window of its own.
    QVERIFY(page->isVisible() && page->isWindow());
    page->close();
    QTRY_VERIFY(!m_hub->findChild<WifiConfig *>());
}

void TestDeviceInformationWidget::visionButtonRelaysTheExposure()
{
    m_hub = std::make_unique<DeviceInformationWidget>();
    m_hub->show();
    QSignalSpy exposure(m_hub.get(), &DeviceInformationWidget::sendExposureSignal);
    QVERIFY(button("btnVisionSettings")->isEnabled());
    button("btnVisionSettings")->click();
    auto *page = m_hub->findChild<VisionConfig *>();
    QVERIFY(page);
    QVERIFY(page->isVisible() && page->isWindow());
    // Emitted on the page's behalf, as no camera is there to change an exposure; the hub must pass
    // the same number on once.
    emit page->sendCameraExposureValue(12000);
    QCOMPARE(exposure.size(), 1);
    QCOMPARE(exposure.at(0).at(0).toInt(), 12000);
    page->close();
    QTRY_VERIFY(!m_hub->findChild<VisionConfig *>());
}

VARNEX_TEST_MAIN(TestDeviceInformationWidget)
#include "tst_deviceinformationwidget.moc"
