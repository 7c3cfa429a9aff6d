#include "EventWait.h"
#include "CommonApi.h"
#include "ConfigSettings.h"
#include "DecimalInput.h"
#include "DeviceInfo/PluseFreqSetDialog.h"
#include "DeviceInfo/PluseFrequencyMap.h"
#include "SimulatedBoardLink.h"
#include "TestEnvironment.h"

#include <QLineEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

namespace {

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

QString iniGroups(const QString &path)
{
    QProcess py;
    py.start("python3", {"-c",
                         "import configparser,sys\nc=configparser.ConfigParser()\nc.read(sys.argv[1])\n"
                         "print(' '.join(s for s in c.sections() if s.startswith('Pulse_')))\n"
                         "print(c['Pulse_1']['MaxFreq'] if c.has_section('Pulse_1') else '-')\n",
                         path});
    py.waitForFinished(10000);
    return QString::fromUtf8(py.readAllStandardOutput()).trimmed();
}

} // namespace

class TestPluseFrequencyMap : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rowsPackIntoTheirFields_data();
    void rowsPackIntoTheirFields();
    void rowDialogRefusesWhatThePackCannotHold_data();
    void rowDialogRefusesWhatThePackCannotHold();
    void rowDialogRoundsATypedDecimal_data();
    void rowDialogRoundsATypedDecimal();
    void boardRowsAreReadWithinBounds();
    void emptyTableAnswersQueries();
    void editsReachTheBoardAndClearTheFlagOnlyThen();
    void savingRemovesEveryStoredRowGroup();

private:
    QString m_ini;
    SimulatedBoardLink m_link;
};

void TestPluseFrequencyMap::initTestCase()
{
    m_link.registerServices(this);
    m_ini = TestEnvironment::root() + "/FreqMap.ini";
}

void TestPluseFrequencyMap::init()
{
    QFile::remove(m_ini);
    CommonApi::GlobaDevParam.clear();
}

void TestPluseFrequencyMap::cleanup() { m_link.disconnect(); }

void TestPluseFrequencyMap::rowsPackIntoTheirFields_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<quint32>("packed");
    QTest::addColumn<QString>("decodedMax");
    QTest::newRow("above signed range") << 2 << "1800" << "8000" << 3357286402u << "8000";
    QTest::newRow("continuous mode") << 1 << "连续模式" << "" << 1u << "0";
    QTest::newRow("maximum truncated to 10 kHz") << 150 << "40" << "1234" << (150u | 40u << 10 | 123u << 22) << "1230";
    QTest::newRow("widest") << 1023 << "4095" << "10239" << 0xffffffffu << "10230";
    QTest::newRow("too wide stays in its field") << 1024 << "4096" << "10240" << 0u << "0";
}

void TestPluseFrequencyMap::rowsPackIntoTheirFields()
{
    QFETCH(int, width);
    QFETCH(QString, current);
    QFETCH(QString, maximum);
    QFETCH(quint32, packed);
    QFETCH(QString, decodedMax);
    QCOMPARE(PluseFrequencyMap::encodeRow({1, width, current, maximum}), packed);
    const PulseFreqData back = PluseFrequencyMap::decodeRow(packed, 4);
    QCOMPARE(back.index, 4);
    QCOMPARE(back.pulseWidth, width & 0x3ff);
    QCOMPARE(back.maxFreq, decodedMax);
}

void TestPluseFrequencyMap::rowDialogRefusesWhatThePackCannotHold_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("zero width") << "000" << "50" << "500" << "脉宽不能为0";
    QTest::newRow("no width") << "" << "50" << "500" << "请输入脉宽值";
    QTest::newRow("no maximum") << "1" << "连续模式" << "" << "请输入最大频率";
    QTest::newRow("continuous with maximum") << "1" << "连续模式" << "500" << "";
    QTest::newRow("equal") << "20" << "500" << "500" << "";
    QTest::newRow("reduced above maximum") << "20" << "1800" << "500" << "降功率频率不能大于最大频率";
    QTest::newRow("beyond hint") << "600" << "50" << "500" << "";
    QTest::newRow("widest") << "1023" << "4095" << "10239" << "";
    QTest::newRow("width too wide") << "1024" << "50" << "500" << "脉宽不能大于1023";
    QTest::newRow("reduced too wide") << "20" << "4096" << "8000" << "降功率频率不能大于4095";
    QTest::newRow("maximum too wide") << "20" << "50" << "10240" << "最大频率不能大于10239";
}

void TestPluseFrequencyMap::rowDialogRefusesWhatThePackCannotHold()
{
    QFETCH(QString, width);
    QFETCH(QString, current);
    QFETCH(QString, maximum);
    QFETCH(QString, refusal);
    PluseFreqSetDialog dialog(true, nullptr);
    dialog.setEditData({3, 0, current, maximum});
    dialog.findChild<QLineEdit *>("lineEdit_pluse")->setText(width);
    QCOMPARE(dialog.check(), refusal);
    QCOMPARE(dialog.getInputData().index, 3);
    PluseFreqSetDialog adding(false, nullptr);
    QCOMPARE(adding.getInputData().index, -1);
}

void TestPluseFrequencyMap::rowDialogRoundsATypedDecimal_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    QTest::newRow("de comma") << 6 << "200,5" << 201;
    QTest::newRow("pt comma") << 2 << "50,5" << 51;
    QTest::newRow("fr comma below the half") << 4 << "600,4" << 600;
    QTest::newRow("de point") << 6 << "600.5" << 601;
}

// A decimal typed into the whole-number fields is rounded, never read with its digits run together.
void TestPluseFrequencyMap::rowDialogRoundsATypedDecimal()
{
    QFETCH(int, language);
    QFETCH(QString, typed);
    QFETCH(int, value);
    DecimalInput::setLanguage(language);
    const auto chinese = qScopeGuard([] { DecimalInput::setLanguage(0); });
    PluseFreqSetDialog dialog(false, nullptr);
    for (const char *name : {"lineEdit_pluse", "lineEdit_curFreq", "lineEdit_maxFreq"}) {
        auto *edit = dialog.findChild<QLineEdit *>(QLatin1String(name));
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), typed);
    }
    const PulseFreqData d = dialog.getInputData();
    QCOMPARE(d.pulseWidth, value);
    QCOMPARE(d.currentFreq, QString::number(value));
    QCOMPARE(d.maxFreq, QString::number(value));
}

void TestPluseFrequencyMap::boardRowsAreReadWithinBounds()
{
    PluseFrequencyMap page(m_ini, nullptr);
    CommonApi::GlobaDevParam["$MP00"] = "3";
    CommonApi::GlobaDevParam["$MP01"] = QString::number(PluseFrequencyMap::encodeRow({0, 30, "220", "2500"}));
    CommonApi::GlobaDevParam["$MP03"] = "3357286402";
    // The laser-source page refreshes the window by name: the call did nothing.
    QVERIFY(QMetaObject::invokeMethod(&page, "InitTableViewData"));
    page.readAllSourceMap();
    QCOMPARE(page.rows().size(), 2);
    QCOMPARE(page.rows().at(1).index, 3);
    QCOMPARE(page.rows().at(1).maxFreq, QStringLiteral("8000"));
    QStringList expected{"$MP00=2\n", QStringLiteral("$MP01=%1\n").arg(PluseFrequencyMap::encodeRow({0, 30, "220", "2500"})),
                         "$MP02=3357286402\n"};
    QCOMPARE(PluseFrequencyMap::commandLines(page.rows()), expected);

    // A count beyond the two-digit keys is read as 99; text counts as no rows.
    for (int n = 1; n <= 120; ++n)
        CommonApi::GlobaDevParam[QStringLiteral("$MP%1").arg(n, 2, 10, QChar('0'))] = QString::number(n);
    CommonApi::GlobaDevParam["$MP00"] = "1000000";
    page.readAllSourceMap();
    QCOMPARE(page.rows().size(), 99);
    CommonApi::GlobaDevParam["$MP00"] = "x";
    page.readAllSourceMap();
    QVERIFY(page.rows().isEmpty());
}

void TestPluseFrequencyMap::emptyTableAnswersQueries()
{
    PluseFrequencyMap page(m_ini, nullptr);
    int lo = -1, hi = -1;
    page.getPulseWidthRange(lo, hi);
    QCOMPARE(lo, 1);
    QCOMPARE(hi, 10000);
    QCOMPARE(page.findClosestPulseWidth(200), 0);
    QString a = "kept", b = "kept";
    QVERIFY(!page.getFrequencyByPulseWidth(200, a, b));
    QCOMPARE(a + b, QStringLiteral("keptkept"));
    page.setRows({{1, 100, "95", "1500"}, {2, 200, "69", "1000"}});
    QCOMPARE(page.findClosestPulseWidth(150), 200);
    QCOMPARE(page.findClosestPulseWidth(149), 100);
    QCOMPARE(page.findClosestPulseWidth(1000), 200);
}

void TestPluseFrequencyMap::editsReachTheBoardAndClearTheFlagOnlyThen()
{
    PluseFrequencyMap page(m_ini, nullptr);
    page.setRows({{1, 30, "220", "2500"}, {2, 40, "180", "2500"}});
    page.addRow({-1, 35, "200", "2500"});
    QCOMPARE(page.rows().at(1).pulseWidth, 35);
    QCOMPARE(page.rows().at(2).index, 3);
    QVERIFY(page.isModified());
    page.on_btn_ok_clicked();  // link down: nothing reached the board
    QVERIFY(page.isModified());

    QVERIFY(connectQuiet(m_link));
    page.on_btn_ok_clicked();
    QTRY_VERIFY(!page.isModified());
    QCOMPARE(m_link.board->parameters().value("$MP00"), QStringLiteral("3"));
    QCOMPARE(m_link.board->parameters().value("$MP02"),
             QString::number(PluseFrequencyMap::encodeRow({0, 35, "200", "2500"})));
    QCOMPARE(CommonApi::GlobaDevParam.value("$MP03").toString(),
             QString::number(PluseFrequencyMap::encodeRow({0, 40, "180", "2500"})));

    // A refused row keeps the flag for the next write.
    m_link.board->config().refuseKeys.insert("$MP01");
    page.deleteRow(3);
    page.on_btn_ok_clicked();
    QVERIFY(m_link.settle());
    QTest::qWait(50);
    QVERIFY(page.isModified());
}

void TestPluseFrequencyMap::savingRemovesEveryStoredRowGroup()
{
    {
        ConfigSettings s(m_ini);
        s.Set("General", "DataCount", 2);
        for (int n = 1; n <= 40; ++n)
            s.Set(QStringLiteral("Pulse_%1").arg(n), "PulseWidth", n);
        s.sync();
    }
    PluseFrequencyMap page(m_ini, nullptr);
    page.setRows({{1, 2, "1800", "8000"}, {2, 5, "800", "8000"}});
    page.saveToIni();
    QCOMPARE(iniGroups(m_ini), QStringLiteral("Pulse_1 Pulse_2\n800"));
}

VARNEX_TEST_MAIN(TestPluseFrequencyMap)
#include "tst_plusefrequencymap.moc"
