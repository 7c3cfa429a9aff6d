/*
 * Opens the laser source page over a connection to a simulated board and checks what it shows and
 * what it sends. The page takes its state from the global CommonApi::GlobaDevParam, so the tests
 * set the keys they need before openPage(). Clicks and typed values travel through m_link to the
 * board, whose parameters and received lines are read back after settle() or by retrying until
 * they arrive. Each test gets a fresh connection, and cleanup removes the page before that
 * connection. The last test opens the power tables that initTestCase writes.
 */
#include "CommonApi.h"
#include "ConfigSettings.h"
#include "DecimalInput.h"
#include "DeviceInfo/LaserSources.h"
#include "DeviceInfo/PowerMapping.h"
#include "OperatorTyping.h"
#include "SimulatedBoardLink.h"
#include "TestEnvironment.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include <memory>

class TestLaserSources : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void kindsShowTheHighestBitOrNull_data();
    void kindsShowTheHighestBitOrNull();
    void kindClickRewritesOnlyItsGroup();
    void checkBoxKeepsOtherBits();
    void speedFieldsAreLimited_data();
    void speedFieldsAreLimited();
    void limitedSpeedReachesTheBoard();
    void typedDecimalCommaGoesOnceAsAPoint();
    void linkDownLeavesKindAndTellsOnce();
    void closingStoresTheTab();
    void powerMapButtonsOpenTheirLightsTable_data();
    void powerMapButtonsOpenTheirLightsTable();

private:
    // The page stays owned by m_page. A second call builds the new page first and only then
    // deletes the old one.
    LaserSources *openPage();
    // Declared before m_page, so it is destroyed after the page that uses it.
    SimulatedBoardLink m_link;
    ConfigSettings *m_settings = nullptr;
    PowerMapping *m_powerMapping = nullptr;
    std::unique_ptr<LaserSources> m_page;
};

void TestLaserSources::initTestCase()
{
    m_link.registerServices(this);
    m_settings = new ConfigSettings(TestEnvironment::root() + QStringLiteral("/SystemSeting.ini"), this);
    ServiceManage::Register(m_settings, QStringLiteral("ConfigSettings"));
    // Two tables told apart by their top point: red 80 %, blue 60 %.
    const QString tables = TestEnvironment::root() + QStringLiteral("/power_map.ini");
    {
        // The inner block ends the QSettings object, which writes the file out before PowerMapping
        // is given its path.
        QSettings file(tables, QSettings::IniFormat);
        for (int power = 0; power <= 100; power += 10) {
            // From 0 to 90 both tables map a power to itself; only the point at 100 tells them
            // apart.
            file.setValue(QStringLiteral("RedLight/%1").arg(power), power == 100 ? 80 : power);
            file.setValue(QStringLiteral("BlueLight/%1").arg(power), power == 100 ? 60 : power);
        }
    }
    m_powerMapping = new PowerMapping(tables, nullptr);
    ServiceManage::Register(m_powerMapping, QStringLiteral("PowerMapping"));
}

void TestLaserSources::init()
{
    // A new link for each test, because one of them tears its own down.
    QVERIFY(m_link.connect());
}

void TestLaserSources::cleanup()
{
    // The language is a global setting, so a decimal comma would carry over into the next test.
    DecimalInput::setLanguage(0);
    m_page.reset();
    m_link.disconnect();
}

LaserSources *TestLaserSources::openPage()
{
    m_page = std::make_unique<LaserSources>();
    m_page->show();
    return m_page.get();
}

void TestLaserSources::kindsShowTheHighestBitOrNull_data()
{
    QTest::addColumn<QString>("laty");
    QTest::addColumn<QString>("frty");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<bool>("pulseTable");
    // A null string stands for a key that is absent, which is not the same as an empty value.
    QTest::newRow("nothing stored") << QString() << QString()
                                    << QStringList{"source0Null", "source1Null", "source2Null"} << false;
    // 3 is 2 + 1, and the higher bit 2 decides for MOPA. Nothing from 256 up is set, so source1
    // shows Null. $FRTY has a group of its own, where 1 is Red.
    QTest::newRow("fibre and MOPA") << "3" << "1" << QStringList{"source0MOPA", "source1Null", "source2Red"} << true;
    // 261 is 256 + 4 + 1: 256 gives source1 Blue, and of 4 and 1 the higher one gives source0 UV.
    // In $FRTY 6 is 4 + 2, so again 4 wins.
    QTest::newRow("fibre and UV, blue") << "261" << "6" << QStringList{"source0UV", "source1Blue", "source2UV"}
                                        << false;
}

void TestLaserSources::kindsShowTheHighestBitOrNull()
{
    QFETCH(QString, laty);
    QFETCH(QString, frty);
    QFETCH(QStringList, checked);
    QFETCH(bool, pulseTable);
    // The map outlives the rows, so values from an earlier one must go before this one is set up.
    CommonApi::GlobaDevParam.remove(QStringLiteral("$LATY"));
    CommonApi::GlobaDevParam.remove(QStringLiteral("$FRTY"));
    if (!laty.isNull())
        CommonApi::GlobaDevParam["$LATY"] = laty;
    if (!frty.isNull())
        CommonApi::GlobaDevParam["$FRTY"] = frty;
    LaserSources *page = openPage();
    for (const QString &name : checked)
        QVERIFY2(page->findChild<QRadioButton *>(name)->isChecked(), qPrintable(name));
    QCOMPARE(page->findChild<QPushButton *>("PluseFrequencyBtn")->isVisible(), pulseTable);
    QCOMPARE(page->findChild<QLineEdit *>("line_L300")->text(), m_link.board->parameters().value("$L300"));  // as stored
    // Lines reach the board with a delay; they are complete enough to search only after settle().
    QVERIFY(m_link.settle());
    QVERIFY(m_link.lines.contains("$$H"));
}

void TestLaserSources::kindClickRewritesOnlyItsGroup()
{
    // 258 is 256 + 2: Blue for source1 and MOPA for source0, which is why the pulse button is
    // visible below.
    CommonApi::GlobaDevParam["$LATY"] = QStringLiteral("258");
    LaserSources *page = openPage();
    QString seen;
    // The value is read inside the signal, which proves that the global map is already up to date
    // when listeners are told.
    connect(page, &LaserSources::sendUpdateSourceLight, this,
            [&seen] { seen = CommonApi::GlobaDevParam.value(QStringLiteral("$LATY")).toString(); });
    QVERIFY(page->findChild<QPushButton *>("PluseFrequencyBtn")->isVisible());
    page->findChild<QRadioButton *>("source0UV")->click();
    // In the group of source0 bit 2 gives way to 4, while the 256 of source1 stays: 256 + 4 = 260.
    QCOMPARE(seen, QStringLiteral("260"));
    QVERIFY(!page->findChild<QPushButton *>("PluseFrequencyBtn")->isVisible());
    QTRY_COMPARE(m_link.board->parameters().value("$LATY"), QStringLiteral("260"));
    QVERIFY(m_link.settle());
    const qsizetype at = m_link.lines.indexOf("$LATY=260");
    // indexOf gives -1 when the line is missing, and the second condition keeps the access to the
    // following line in range.
    QVERIFY(at >= 0 && at + 1 < m_link.lines.size());
    // The status query has to follow the new kind directly, with no other line between them.
    QCOMPARE(m_link.lines.at(at + 1), QByteArray("?"));
    page->findChild<QRadioButton *>("source1Null")->click();
    // Null clears the 256 of source1 and leaves the 4 of source0 alone.
    QTRY_COMPARE(m_link.board->parameters().value("$LATY"), QStringLiteral("4"));
}

void TestLaserSources::checkBoxKeepsOtherBits()
{
    // 768 is 512 + 256. The box owns bit 1 only, so a click gives 769 and the next one 768 again.
    CommonApi::GlobaDevParam["$UVP0"] = QStringLiteral("768");
    LaserSources *page = openPage();
    QSignalSpy sources(page, &LaserSources::sendUpdateSourceLight);
    auto *pwm = page->findChild<QCheckBox *>("cbUVPWM");
    pwm->click();
    QTRY_COMPARE(m_link.board->parameters().value("$UVP0"), QStringLiteral("769"));
    pwm->click();
    QTRY_COMPARE(m_link.board->parameters().value("$UVP0"), QStringLiteral("768"));
    // This option does not change the kind of source, so nobody is told of a new one.
    QCOMPARE(sources.size(), 0);
}

void TestLaserSources::speedFieldsAreLimited_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("above") << "$L300" << "12000" << "10000.0";
    // A negative speed also turns into the upper limit, not into 0.
    QTest::newRow("negative") << "$L100" << "-5" << "10000.0";
    // A value equal to the limit is left as typed, without the ".0" that a replaced value gets.
    QTest::newRow("limit itself") << "$L200" << "10000" << "10000";
    QTest::newRow("below") << "$L300" << "9999.5" << "9999.5";
    // A minus alone is not a number yet and is kept, so that typing can go on.
    QTest::newRow("lone minus") << "$L300" << "-" << "-";
    QTest::newRow("power is not a speed") << "$L302" << "300" << "300";
}

void TestLaserSources::speedFieldsAreLimited()
{
    QFETCH(QString, key);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QCOMPARE(LaserSources::limitedSpeed(key, typed), kept);
}

void TestLaserSources::limitedSpeedReachesTheBoard()
{
    LaserSources *page = openPage();
    QLineEdit *speed = page->findChild<QLineEdit *>("line_L300");
    speed->clear();
    // The keys arrive one at a time: 1, 12, 120 and 1200 pass, and the last 0 makes 12000, which
    // the field replaces while it still has the focus.
    QTest::keyClicks(speed, QStringLiteral("12000"));
    QCOMPARE(speed->text(), QStringLiteral("10000.0"));
    // The focus stays in the field, so the end of editing is signalled by hand; this is what sends
    // the value.
    emit speed->editingFinished();
    QTRY_COMPARE(m_link.board->parameters().value("$L300"), QStringLiteral("10000.0"));
}

void TestLaserSources::typedDecimalCommaGoesOnceAsAPoint()
{
    // German dropped the comma ("$L101=35005") and every edit went out twice (Return, then focus loss).
    DecimalInput::setLanguage(6);
    LaserSources *page = openPage();
    QLineEdit *jump = page->findChild<QLineEdit *>("line_L101");
    QLineEdit *mark = page->findChild<QLineEdit *>("line_L105");
    // Leaving the field moves the focus to line_L105, which is entered but never changed.
    QVERIFY(typeAndLeave(jump, mark, QStringLiteral("3500,5")));
    QCOMPARE(jump->text(), QStringLiteral("3500,5"));
    // Leaving a field that was not changed sends nothing.
    jump->setFocus();
    mark->setFocus();
    QVERIFY(m_link.settle());
    // Comparing the whole list shows that exactly one line went out, with a point, although the
    // field itself still shows the comma.
    QCOMPARE(m_link.received("$L101="), QList<QByteArray>{"$L101=3500.5"});
    QVERIFY(m_link.received("$L105=").isEmpty());
    QCOMPARE(m_link.board->parameters().value("$L101"), QStringLiteral("3500.5"));
    QCOMPARE(CommonApi::GlobaDevParam.value("$L101").toString(), QStringLiteral("3500.5"));
}

void TestLaserSources::linkDownLeavesKindAndTellsOnce()
{
    CommonApi::GlobaDevParam["$LATY"] = QStringLiteral("2");
    LaserSources *page = openPage();
    // Lines from opening the page are let through before the link is cut.
    QVERIFY(m_link.settle());
    m_link.net->DestroyTelnet();
    QSignalSpy sources(page, &LaserSources::sendUpdateSourceLight);
    page->findChild<QRadioButton *>("source0Fiber")->click();
    page->findChild<QCheckBox *>("cbRedRL1")->click();
    // Both clicks are taken back: 2 in $LATY still means MOPA, and the box returns to unchecked.
    QVERIFY(page->findChild<QRadioButton *>("source0MOPA")->isChecked());
    QVERIFY(!page->findChild<QCheckBox *>("cbRedRL1")->isChecked());
    QCOMPARE(CommonApi::GlobaDevParam.value("$LATY").toString(), QStringLiteral("2"));
    QCOMPARE(sources.size(), 0);
    // Two refused clicks, but a single message on the page.
    QCOMPARE(page->findChildren<QMessageBox *>().size(), 1);
    // A short wait, so that a line sent by mistake would have time to show up before its absence
    // is checked.
    QTest::qWait(30);
    QVERIFY(m_link.received("$LATY").isEmpty());
    QVERIFY(m_link.received("$FIP0").isEmpty());
}

void TestLaserSources::closingStoresTheTab()
{
    LaserSources *page = openPage();
    page->findChild<QTabWidget *>()->setCurrentIndex(2);
    page->close();
    // Read through a separate QSettings object, so the value must have been stored outside the
    // page.
    QSettings file(TestEnvironment::root() + QStringLiteral("/SystemSeting.ini"), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("System/LaserSource_tabIndex")).toInt(), 2);
    QVERIFY(m_link.settle());
    QVERIFY(m_link.received("$DM").isEmpty());
    // The index is stored, yet a new page starts on the first tab and not on tab 2.
    QCOMPARE(openPage()->findChild<QTabWidget *>()->currentIndex(), 0);
}

void TestLaserSources::powerMapButtonsOpenTheirLightsTable_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("topPoint");
    QTest::newRow("laser source 0: red table") << "rPowerMapBtn" << "80";
    QTest::newRow("laser source 1: blue table") << "bPowerMapBtn" << "60";
}

void TestLaserSources::powerMapButtonsOpenTheirLightsTable()
{
    QFETCH(QString, button);
    QFETCH(QString, topPoint);
    LaserSources *page = openPage();
    auto *push = page->findChild<QPushButton *>(button);
    QVERIFY(push->isEnabled());
    bool shown = false;
    QString title;
    QString top;
    // The click below does not return while the dialog is open, so the timer is queued first and
    // fires in the dialog's event loop. The values are only recorded here, because a failed check
    // would leave just the lambda and keep the dialog open.
    QTimer::singleShot(0, this, [&] {
        shown = m_powerMapping->isVisible();
        title = m_powerMapping->windowTitle();
        // This field holds the point at 100, where the two tables differ.
        top = m_powerMapping->findChild<QLineEdit *>(QStringLiteral("lineEdit_10"))->text();
        m_powerMapping->reject();
    });
    push->click();  // returns once the table's dialog is closed
    // Stays false if the timer ran without an open dialog, so the title and value below are known
    // to come from the visible table.
    QVERIFY(shown);
    QCOMPARE(title, QStringLiteral("功率映射"));
    QCOMPARE(top, topPoint);
    // Both rows use the same PowerMapping object, so it has to be closed again before the next
    // one.
    QVERIFY(!m_powerMapping->isVisible());
}

VARNEX_TEST_MAIN(TestLaserSources)
#include "tst_lasersources.moc"
