#include "EventWait.h"
#include "CommonApi.h"
#include "DeviceInfo/PowerMapping.h"
#include "DeviceInfo/PowerTable.h"
#include "SimulatedBoardLink.h"
#include "TestEnvironment.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using PowerTable::Table;

namespace {

Table redSample()
{
    Table t = PowerTable::identity();
    t[10] = 8;
    t[20] = 18;
    t[100] = 99.7;
    return t;
}

// Closes the next modal box and reports its text.
void closeNextBox(QString *text)
{
    QTimer::singleShot(0, [text] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            *text = box->text();
            box->done(0);
        }
    });
}

// Connects and waits until the login's own "ok" reached the link, so it is not taken for a
// confirmation of the write under test.
bool connectQuiet(SimulatedBoardLink &link)
{
    if (!link.connect())
        return false;
    QSignalSpy replies(link.net, &ComNetwork::readTelnet);
    link.net->sendTelnet("?\n");
    return waitUntil(
        [&] {
            for (const auto &args : replies) {
                if (args.at(0).toString().contains(QStringLiteral("FM:")))
                    return true;
            }
            return false;
        },
        5000);
}

} // namespace

class TestPowerMapping : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void powersAreConverted_data();
    void powersAreConverted();
    void firstStartWritesIdentityTables();
    void dumpFillsTablesAndMissingPointsStay();
    void okSendsOnlyTheShownTableInOrder();
    void outOfRangeFieldIsRefused();

private:
    QString m_ini;
    SimulatedBoardLink m_link;
};

void TestPowerMapping::initTestCase()
{
    m_link.registerServices(this);
    m_ini = TestEnvironment::root() + "/power_map.ini";
}

void TestPowerMapping::init() { QFile::remove(m_ini); }

void TestPowerMapping::cleanup() { m_link.disconnect(); }

void TestPowerMapping::powersAreConverted_data()
{
    QTest::addColumn<Table>("table");
    QTest::addColumn<double>("power");
    QTest::addColumn<int>("original");
    QTest::newRow("inside, rounded") << redSample() << 15.0 << 13;
    QTest::newRow("half away from zero") << redSample() << 12.5 << 11;
    QTest::newRow("end truncated") << redSample() << 100.0 << 99;
    QTest::newRow("above end truncated") << redSample() << 150.0 << 99;
    QTest::newRow("interpolated 99.7 rounds up") << Table{{0, 0}, {90, 90}, {100, 100.3}} << 96.0 << 96;
    QTest::newRow("below start") << redSample() << -5.0 << 0;
    QTest::newRow("identity") << PowerTable::identity() << 55.0 << 55;
    QTest::newRow("empty table keeps power") << Table() << 42.0 << 42;
}

void TestPowerMapping::powersAreConverted()
{
    QFETCH(Table, table);
    QFETCH(double, power);
    QFETCH(int, original);
    QCOMPARE(PowerTable::originalPower(table, power), original);
    QCOMPARE(PowerTable::linearInterpolation(Table(), 37), 37.0);
    QCOMPARE(PowerTable::linearInterpolation(redSample(), 20), 18.0);
    QCOMPARE(PowerTable::linearInterpolation(redSample(), 15), 13.0);
}

void TestPowerMapping::firstStartWritesIdentityTables()
{
    PowerMapping page(m_ini, nullptr);
    QCOMPARE(page.redMap(), PowerTable::identity());
    QCOMPARE(page.getOriginalPower(1, 55.0), 55);
    QProcess py;
    py.start("python3", {"-c",
                         "import configparser,sys\n"
                         "c=configparser.ConfigParser()\nc.read(sys.argv[1])\n"
                         "print(c['RedLight']['100'], c['BlueLight']['50'], len(c['BlueLight']))\n",
                         m_ini});
    QVERIFY(py.waitForFinished(10000));
    QCOMPARE(QString::fromUtf8(py.readAllStandardOutput()).trimmed(), QStringLiteral("100 50 11"));
}

void TestPowerMapping::dumpFillsTablesAndMissingPointsStay()
{
    PowerMapping page(m_ini, nullptr);
    CommonApi::GlobaDevParam.clear();
    for (int i = 0; i <= 10; ++i) {
        CommonApi::GlobaDevParam[PowerTable::deviceKey(PowerTable::RedLight, i)] = QString::number(i * 10 - 2);
        CommonApi::GlobaDevParam[PowerTable::deviceKey(PowerTable::BlueLight, i)] = QString::number(i * 10 + 0.5);
    }
    CommonApi::GlobaDevParam.remove("$PM05");
    CommonApi::GlobaDevParam["$PM26"] = "abc";
    page.readAllSourceMap();
    QCOMPARE(page.redMap().value(40), 38.0);
    QCOMPARE(page.redMap().value(50), 50.0);   // missing: kept
    QCOMPARE(page.blueMap().value(60), 60.0);  // not a number: kept
    QCOMPARE(page.blueMap().value(70), 70.5);
    // Source 1 reads red, any other source blue.
    QCOMPARE(page.getMappedPower(1, 40), 38.0);
    QCOMPARE(page.getMappedPower(0, 70), 70.5);
    PowerMapping reopened(m_ini, nullptr);
    QCOMPARE(reopened.redMap(), page.redMap());
}

void TestPowerMapping::okSendsOnlyTheShownTableInOrder()
{
    QVERIFY(connectQuiet(m_link));
    m_link.board->config().refuseKeys.insert("$PM25");
    PowerMapping page(m_ini, nullptr);
    page.prepare(PowerMapping::BlueLight);
    page.findChild<QLineEdit *>("lineEdit_3")->setText("45%");
    page.findChild<QLineEdit *>("lineEdit_7")->clear();
    page.findChild<QPushButton *>("OKBtn")->click();
    QCOMPARE(page.blueMap().value(30), 45.0);
    QCOMPARE(page.blueMap().value(70), 0.0);
    QVERIFY(m_link.settle());
    QTRY_COMPARE(m_link.received("$PM").size(), 6);  // the refused "$PM25" ends the write
    const QList<QByteArray> sent = m_link.received("$PM");
    QCOMPARE(sent.first(), QByteArray("$PM20=0"));
    QCOMPARE(sent.at(3), QByteArray("$PM23=45"));
    QCOMPARE(CommonApi::GlobaDevParam.value("$PM23").toString(), QStringLiteral("45"));
    QVERIFY(!CommonApi::GlobaDevParam.value("$PM25").toString().startsWith("50"));
    QCOMPARE(m_link.received("$PM0").size(), 0);
}

void TestPowerMapping::outOfRangeFieldIsRefused()
{
    PowerMapping page(m_ini, nullptr);
    page.prepare(PowerMapping::RedLight);
    page.show();
    page.findChild<QLineEdit *>("lineEdit_4")->setText("150");
    QString text;
    closeNextBox(&text);
    page.findChild<QPushButton *>("OKBtn")->click();
    QCOMPARE(text, QStringLiteral("比例必须在0~100之间！"));
    QCOMPARE(page.redMap().value(40), 40.0);
    QCOMPARE(page.findChild<QLineEdit *>("lineEdit_4")->selectedText(), QStringLiteral("150"));
    PowerMapping reopened(m_ini, nullptr);
    QCOMPARE(reopened.redMap().value(40), 40.0);
}

VARNEX_TEST_MAIN(TestPowerMapping)
#include "tst_powermapping.moc"
