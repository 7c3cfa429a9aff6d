#include "EventWait.h"
#include "CommonApi.h"
#include "DeviceInfo/PortWidget.h"
#include "SimulatedBoardLink.h"
#include "TestEnvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

namespace {

// The settings file as Python's configparser reads it: "section/key=value" lines, sorted.
QStringList readWithConfigparser(const QString &path)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import configparser,sys\n"
                                 "c=configparser.ConfigParser(interpolation=None)\n"
                                 "c.optionxform=str\n"
                                 "c.read(sys.argv[1],encoding='utf-8')\n"
                                 "print('\\n'.join(sorted(s+'/'+k+'='+v for s in c.sections() for k,v in c[s].items())))"),
                  path});
    if (!python.waitForFinished(10000) || python.exitCode() != 0)
        return {};
    return QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList functionsOf(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << QString::number(box->itemData(i).toInt());
    return out;
}

} // namespace

class TestPortWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void functionListsFollowTheBoardModel_data();
    void functionListsFollowTheBoardModel();
    void formHasOneControlPerPortAndEntry();
    void changesReachTheBoardAndTheMap_data();
    void changesReachTheBoardAndTheMap();
    void boardValuesFillThePageWithoutSending();
    void openingWithTheDataLinkUpMirrorsTheBoardIntoTheFile();
    void openingWithTheDataLinkDownFillsFromTheFile_data();
    void openingWithTheDataLinkDownFillsFromTheFile();
    void commandLinkDownKeepsTheChoiceForTheFileOnly();
    void closedPageIsGoneAndMissesLaterRefreshes();

private:
    PortWidget *openPage();
    bool connectData();

    SimulatedBoardLink m_link;
    QPointer<PortWidget> m_page;
};

void TestPortWidget::initTestCase()
{
    m_link.registerServices(this);
}

void TestPortWidget::init()
{
    QFile::remove(PortWidget::settingsPath());
    QVERIFY(m_link.connect());
    CommonApi::GlobalDevInfo.devModel = QStringLiteral("KQ-L");
}

void TestPortWidget::cleanup()
{
    delete m_page;
    m_link.net->DestroyConnection();
    m_link.disconnect();
}

PortWidget *TestPortWidget::openPage()
{
    m_page = new PortWidget;
    return m_page;
}

bool TestPortWidget::connectData()
{
    m_link.net->setDataPort(m_link.board->dataPort());
    m_link.net->connectDevice(QHostAddress(QHostAddress::LocalHost));
    return waitUntil([this] { return m_link.net->isConnected(); }, 5000);
}

void TestPortWidget::functionListsFollowTheBoardModel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("outputs");
    const QStringList dInputs{"0", "1", "2", "4", "10", "3", "5", "6", "7", "8", "9", "11", "12", "13"};
    const QStringList dOutputs{"0", "1", "2", "3", "4", "5"};
    const QStringList otherInputs{"0", "1", "2", "4", "10"};
    const QStringList otherOutputs{"0", "2", "3", "4"};
    QTest::newRow("KQ-D") << "KQ-D" << dInputs << dOutputs;
    QTest::newRow("KQ-Dx") << "KQ-Dx" << dInputs << dOutputs;
    QTest::newRow("KQ-L") << "KQ-L" << otherInputs << otherOutputs;
    QTest::newRow("no model") << "" << otherInputs << otherOutputs;
}

void TestPortWidget::functionListsFollowTheBoardModel()
{
    QFETCH(QString, model);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, outputs);
    CommonApi::GlobalDevInfo.devModel = model;
    PortWidget *page = openPage();
    for (int port = 0; port < 10; ++port)
        QCOMPARE(functionsOf(page->findChild<QComboBox *>(QStringLiteral("comboBox_IN%1").arg(port))), inputs);
    for (int port = 0; port < 8; ++port)
        QCOMPARE(functionsOf(page->findChild<QComboBox *>(QStringLiteral("comboBox_OUT%1").arg(port))), outputs);
    auto *box = page->findChild<QComboBox *>(QStringLiteral("comboBox_IN0"));
    QCOMPARE(box->itemText(0), QStringLiteral("无"));
    QCOMPARE(box->itemText(3), QStringLiteral("走边框"));
    if (inputs.size() == 14)
        QCOMPARE(box->itemText(4), QStringLiteral("安全门"));
}

void TestPortWidget::formHasOneControlPerPortAndEntry()
{
    PortWidget *page = openPage();
    page->show();
    QCOMPARE(page->windowTitle(), QStringLiteral("端口"));
    QVERIFY(page->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(page->findChildren<QComboBox *>(QRegularExpression(QStringLiteral("^comboBox_IN"))).size(), 10);
    QCOMPARE(page->findChildren<QComboBox *>(QRegularExpression(QStringLiteral("^comboBox_OUT"))).size(), 8);
    QCOMPARE(page->findChildren<QCheckBox *>(QRegularExpression(QStringLiteral("^checkBox_Invert_\\d$"))).size(), 10);
    QCOMPARE(page->findChildren<QWidget *>(QRegularExpression(QStringLiteral("_SIL"))).size(), 44);
    QVERIFY(page->findChild<QCheckBox *>(QStringLiteral("checkBox_LED2_SIL10")));
    QVERIFY(!page->findChild<QCheckBox *>(QStringLiteral("checkBox_LED2_SIL11")));
    QVERIFY(!page->findChild<QCheckBox *>(QStringLiteral("checkBox_LED2_SIL0")));
    // No data link: the lights tab stays hidden and the signals tab is current.
    auto *tabs = page->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(!tabs->isTabVisible(1));
    QTRY_VERIFY(m_link.lines.contains("$$H"));
}

void TestPortWidget::changesReachTheBoardAndTheMap_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("input"); // combo: index; check box: "click"; line edit: text
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::newRow("input function") << "comboBox_IN4" << "3" << "$IPF04" << "4";
    QTest::newRow("input inverted") << "checkBox_Invert_9" << "click" << "$IPI09" << "1";
    QTest::newRow("output function") << "comboBox_OUT7" << "2" << "$OPF07" << "3";
    QTest::newRow("status light") << "lineEdit_Interval_SIL05" << "500" << "$SIL05" << "32768005";
    // Typed past the validator's limit: clamped, not wrapped into the word.
    QTest::newRow("interval over 16 bits") << "lineEdit_Interval_SIL05" << "70000" << "$SIL05" << "4294901765";
    // A decimal is rounded, as the field rounds it when left; it was sent as 0.
    QTest::newRow("interval decimal rounded") << "lineEdit_Interval_SIL05" << "499.6" << "$SIL05" << "32768005";
}

void TestPortWidget::changesReachTheBoardAndTheMap()
{
    QFETCH(QString, control);
    QFETCH(QString, input);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    PortWidget *page = openPage();
    if (key == QLatin1String("$SIL05")) {
        page->findChild<QCheckBox *>(QStringLiteral("checkBox_LED1_SIL05"))->setChecked(true);
        page->findChild<QCheckBox *>(QStringLiteral("checkBox_LED3_SIL05"))->setChecked(true);
        auto *edit = page->findChild<QLineEdit *>(control);
        edit->clear();
        if (input.toInt() > 65535)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("clamped to 65535")));
        edit->setText(input);
    } else if (input == QLatin1String("click")) {
        page->findChild<QCheckBox *>(control)->click();
    } else {
        page->findChild<QComboBox *>(control)->setCurrentIndex(input.toInt());
    }
    QCOMPARE(CommonApi::GlobaDevParam.value(key).toString(), stored);
    QVERIFY(m_link.settle());
    QCOMPARE(m_link.board->portParameters().value(key), stored);
    QCOMPARE(m_link.received(key.toUtf8()).last(), key.toUtf8() + '=' + stored.toUtf8());
    if (input == QLatin1String("click")) {
        page->findChild<QCheckBox *>(control)->click();
        QVERIFY(m_link.settle());
        QCOMPARE(m_link.board->portParameters().value(key), QStringLiteral("0"));
    }
}

void TestPortWidget::boardValuesFillThePageWithoutSending()
{
    QVERIFY(connectData());
    auto &map = CommonApi::GlobaDevParam;
    map["$IPF00"] = "4";
    map["$IPF03"] = "3";  // start and stop: not offered on this model
    map["$IPF05"] = "99"; // no function at all
    map["$IPF06"] = "x";
    map["$IPI02"] = "2";
    map["$IPI04"] = "1";
    map["$OPF01"] = "1"; // software ready: not offered on this model
    map["$OPF02"] = "3";
    map["$SIL01"] = QString::number(500u * 65536u + 6u + 8u); // bit 3 is not shown
    map["$SIL02"] = QString::number(70000ull * 65536ull + 1ull);
    map["$SIL03"] = "garbage";
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("\\$IPF03 Content: 3")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("\\$SIL02 blink interval 70000 clamped")));
    const qsizetype linesBefore = m_link.lines.size();
    PortWidget *page = openPage();
    const auto combo = [page](const char *name) { return page->findChild<QComboBox *>(name)->currentText(); };
    const auto check = [page](const char *name) { return page->findChild<QCheckBox *>(name)->isChecked(); };
    const auto text = [page](const char *name) { return page->findChild<QLineEdit *>(name)->text(); };
    QCOMPARE(combo("comboBox_IN0"), QStringLiteral("走边框"));
    QCOMPARE(combo("comboBox_IN3"), QStringLiteral("无"));
    QCOMPARE(combo("comboBox_IN5"), QStringLiteral("无"));
    QCOMPARE(combo("comboBox_IN6"), QStringLiteral("无"));
    QVERIFY(!check("checkBox_Invert_2"));
    QVERIFY(check("checkBox_Invert_4"));
    QCOMPARE(combo("comboBox_OUT1"), QStringLiteral("无"));
    QCOMPARE(combo("comboBox_OUT2"), QStringLiteral("故障状态"));
    QVERIFY(!check("checkBox_LED1_SIL01") && check("checkBox_LED2_SIL01") && check("checkBox_LED3_SIL01"));
    QCOMPARE(text("lineEdit_Interval_SIL01"), QStringLiteral("500"));
    QCOMPARE(text("lineEdit_Interval_SIL02"), QStringLiteral("65535"));
    QCOMPARE(text("lineEdit_Interval_SIL03"), QStringLiteral("0"));
    QVERIFY(m_link.settle());
    const QList<QByteArray> sent = m_link.lines.mid(linesBefore);
    QCOMPARE(sent, (QList<QByteArray>{"$$H", "?"}));

    // The next change of a row sends its hidden bits as 0.
    page->findChild<QCheckBox *>("checkBox_LED1_SIL01")->click();
    QCOMPARE(CommonApi::GlobaDevParam.value("$SIL01").toString(), QString::number(500u * 65536u + 7u));
}

void TestPortWidget::openingWithTheDataLinkUpMirrorsTheBoardIntoTheFile()
{
    QVERIFY(connectData());
    const QMap<QString, QString> ports = m_link.board->portParameters();
    for (auto it = ports.cbegin(); it != ports.cend(); ++it)
        CommonApi::GlobaDevParam.insert(it.key(), it.value());
    CommonApi::GlobalDevInfo.devModel = QStringLiteral("KQ-D");
    PortWidget *page = openPage();
    QVERIFY(page->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->isTabVisible(1));
    const QStringList file = readWithConfigparser(PortWidget::settingsPath());
    QCOMPARE(file.size(), 10 * 3 + 8 * 2 + 11 * 4);
    // The board's dump: input 0 starts, input 1 stops, output 1 shows the job, a running job blinks LED1.
    for (const char *line : {"Input/Enum0=1", "Input/Enum1=2", "Input/Index1=2", "Input/Invert0=false",
                             "Output/Enum1=2", "Output/Index1=2", "SIL/LED1_05=true", "SIL/Interval_05=500",
                             "SIL/LED3_10=true", "SIL/Interval_10=0"})
        QVERIFY2(file.contains(QLatin1String(line)), line);

    // The board's later I/O dump is shown on refresh.
    CommonApi::GlobaDevParam["$IPF01"] = QStringLiteral("10");
    page->updateShow();
    QCOMPARE(page->findChild<QComboBox *>(QStringLiteral("comboBox_IN1"))->currentText(), QStringLiteral("安全门"));
    QVERIFY(readWithConfigparser(PortWidget::settingsPath()).contains(QStringLiteral("Input/Enum1=10")));
}

void TestPortWidget::openingWithTheDataLinkDownFillsFromTheFile_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: no file
    QTest::addColumn<QString>("in4");
    QTest::addColumn<bool>("invert4");
    QTest::addColumn<QString>("out7");
    QTest::addColumn<QString>("interval05");
    QTest::newRow("no file") << QByteArray() << "无" << false << "无" << "0";
    QTest::newRow("stored choices") << QByteArray("[Input]\nEnum4=4\nInvert4=true\n[Output]\nEnum7=3\n"
                                                  "[SIL]\nLED1_05=true\nInterval_05=500\n")
                                    << "走边框" << true << "故障状态" << "500";
    QTest::newRow("damaged and foreign values")
        << QByteArray("[Input]\nEnum4=13\nInvert4=maybe\n[Output]\nEnum7=x\n[SIL]\nInterval_05=70000\n")
        << "无" << false << "无" << "65535";
}

void TestPortWidget::openingWithTheDataLinkDownFillsFromTheFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, in4);
    QFETCH(bool, invert4);
    QFETCH(QString, out7);
    QFETCH(QString, interval05);
    if (!file.isEmpty()) {
        QFile out(PortWidget::settingsPath());
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    if (interval05 == QLatin1String("65535")) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("LoadSILSettings.*clamped to 65535")));
    }
    CommonApi::GlobaDevParam["$IPF04"] = QStringLiteral("2"); // not shown: the board is not connected
    PortWidget *page = openPage();
    QCOMPARE(page->findChild<QComboBox *>(QStringLiteral("comboBox_IN4"))->currentText(), in4);
    QCOMPARE(page->findChild<QCheckBox *>(QStringLiteral("checkBox_Invert_4"))->isChecked(), invert4);
    QCOMPARE(page->findChild<QComboBox *>(QStringLiteral("comboBox_OUT7"))->currentText(), out7);
    QCOMPARE(page->findChild<QLineEdit *>(QStringLiteral("lineEdit_Interval_SIL05"))->text(), interval05);
    QVERIFY(!page->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->isTabVisible(1));
    // Reading never writes the file.
    QCOMPARE(QFile::exists(PortWidget::settingsPath()), !file.isEmpty());
}

void TestPortWidget::commandLinkDownKeepsTheChoiceForTheFileOnly()
{
    PortWidget *page = openPage();
    m_link.net->DestroyTelnet();
    const QMap<QString, QVariant> before = CommonApi::GlobaDevParam;
    auto *box = page->findChild<QComboBox *>(QStringLiteral("comboBox_IN4"));
    box->setCurrentIndex(3);
    page->findChild<QCheckBox *>(QStringLiteral("checkBox_LED2_SIL07"))->click();
    QCOMPARE(box->currentText(), QStringLiteral("走边框"));
    QCOMPARE(CommonApi::GlobaDevParam, before);
    QVERIFY(m_link.received("$IPF").isEmpty() && m_link.received("$SIL").isEmpty());
    page->findChild<QPushButton *>(QStringLiteral("OKBtn"))->click();
    const QStringList file = readWithConfigparser(PortWidget::settingsPath());
    QVERIFY(file.contains(QStringLiteral("Input/Enum4=4")));
    QVERIFY(file.contains(QStringLiteral("Input/Index4=3")));
    QVERIFY(file.contains(QStringLiteral("SIL/LED2_07=true")));
}

void TestPortWidget::closedPageIsGoneAndMissesLaterRefreshes()
{
    // Every menu click left a hidden page that rewrote the file on the next I/O dump.
    QVERIFY(connectData());
    QObject dumps;
    PortWidget *page = openPage();
    page->show();
    QFile::remove(PortWidget::settingsPath());
    QObject::connect(&dumps, &QObject::objectNameChanged, page, &PortWidget::updateShow);
    page->findChild<QPushButton *>(QStringLiteral("CancleBtn"))->click();
    QTRY_VERIFY(m_page.isNull());
    dumps.setObjectName(QStringLiteral("dump merged"));
    QVERIFY(!QFile::exists(PortWidget::settingsPath()));
}

VARNEX_TEST_MAIN(TestPortWidget)
#include "tst_portwidget.moc"
