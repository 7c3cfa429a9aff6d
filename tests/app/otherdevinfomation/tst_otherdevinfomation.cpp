#include "CommonApi.h"
#include "DeviceInfo/DeviceInformationWidget.h"
#include "DeviceInfo/OtherDevInfomation.h"
#include "SimulatedBoardLink.h"
#include "TestEnvironment.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <memory>

class TestOtherDevInfomation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void switchesChangeOnlyTheirBit_data();
    void switchesChangeOnlyTheirBit();
    void onlyDoorBeeperAndFanAreShown();
    void linkDownLeavesTheWordAndTellsOnce();
    void hubKeepsOnePage();

private:
    SimulatedBoardLink m_link;
};

void TestOtherDevInfomation::initTestCase()
{
    m_link.registerServices(this);
}

void TestOtherDevInfomation::init()
{
    QVERIFY(m_link.connect());
}

void TestOtherDevInfomation::cleanup()
{
    m_link.disconnect();
}

void TestOtherDevInfomation::switchesChangeOnlyTheirBit_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("before");  // null: absent from the map
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("shownChecked");
    QTest::addColumn<QString>("after");
    QTest::newRow("door on") << "$FUN3" << "1" << "cbsSafedoor" << false << "3";
    QTest::newRow("beeper off") << "$FUN3" << "3" << "cbbeep" << true << "2";
    QTest::newRow("beeper, word absent") << "$FUN3" << QString() << "cbbeep" << false << "1";
    QTest::newRow("fan on") << "$FAN00" << "4" << "cbsSafefan" << false << "5";
}

void TestOtherDevInfomation::switchesChangeOnlyTheirBit()
{
    QFETCH(QString, key);
    QFETCH(QString, before);
    QFETCH(QString, box);
    QFETCH(bool, shownChecked);
    QFETCH(QString, after);
    if (before.isNull())
        CommonApi::GlobaDevParam.remove(key);
    else
        CommonApi::GlobaDevParam[key] = before;
    OtherDevInfomation page;
    auto *control = page.findChild<QCheckBox *>(box);
    QCOMPARE(control->isChecked(), shownChecked);
    control->click();
    QCOMPARE(CommonApi::GlobaDevParam.value(key).toString(), after);
    QTRY_COMPARE(m_link.board->parameters().value(key), after);
}

void TestOtherDevInfomation::onlyDoorBeeperAndFanAreShown()
{
    OtherDevInfomation page;
    page.show();
    QCOMPARE(page.windowTitle(), QStringLiteral("其他设备"));
    for (const char *name : {"cbsSafedoor", "cbbeep", "cbsSafefan"})
        QVERIFY(page.findChild<QCheckBox *>(name)->isVisible());
    for (const char *name : {"cblighting", "cblightopen"})
        QVERIFY(!page.findChild<QCheckBox *>(name)->isVisible());
}

void TestOtherDevInfomation::linkDownLeavesTheWordAndTellsOnce()
{
    CommonApi::GlobaDevParam["$FUN3"] = QStringLiteral("1");
    OtherDevInfomation page;
    m_link.net->DestroyTelnet();
    page.findChild<QCheckBox *>("cbsSafedoor")->click();
    page.findChild<QCheckBox *>("cbbeep")->click();
    QVERIFY(!page.findChild<QCheckBox *>("cbsSafedoor")->isChecked());
    QVERIFY(page.findChild<QCheckBox *>("cbbeep")->isChecked());
    QCOMPARE(CommonApi::GlobaDevParam.value("$FUN3").toString(), QStringLiteral("1"));
    QCOMPARE(page.findChildren<QMessageBox *>().size(), 1);
    QTest::qWait(30);
    QVERIFY(m_link.received("$FUN3").isEmpty());
}

void TestOtherDevInfomation::hubKeepsOnePage()
{
    DeviceInformationWidget hub;
    auto *button = hub.findChild<QPushButton *>("btnDevOtherSettings");
    QVERIFY(button->isEnabled());
    button->click();
    auto *page = hub.findChild<OtherDevInfomation *>();
    QVERIFY(page && page->isVisible());
    page->close();
    button->click();
    QCOMPARE(hub.findChildren<OtherDevInfomation *>().size(), 1);
    QVERIFY(page->isVisible());
}

VARNEX_TEST_MAIN(TestOtherDevInfomation)
#include "tst_otherdevinfomation.moc"
