/*
 * Drives the calibration slots of one StelvinWidget against a simulated laser board on the local
 * host and checks what reaches the board. The widget and its ComNetwork link live for the whole
 * run, while init() closes the links, drops the board and empties the global parameter caches
 * before each test function and data row. A typical test calls startBoard(), remembers the length
 * of m_commands, calls a slot and compares what commandsAfter() returns from that index. Results
 * are also read from the global caches, from the recording wizard and, for the test grid, from the
 * decoded binary job.
 */
#include "BoardSimulator.h"
#include "CommonApi.h"
#include "CommonPropertyBar/ConnectDevicesWidget.h"
#include "ConfigSettings.h"
#include "DeviceWordDecoder.h"
#include "Device/ComNetwork.h"
#include "Globals.h"
#include "Gravcore.h"
#include "LaserApplication.h"
#include "ServiceManage.h"
#include "StelvinWidget.h"
#include "TestEnvironment.h"
#include "calibration/CalibrationGlobals.h"
#include "window/MainWindow.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <memory>

// Records what the vision window passes on to the camera-to-galvo wizard.
class RecordingWizard : public QObject
{
    Q_OBJECT
public slots:
    void setFieldSize(int size) { fieldSize = size; }
    void SetPhysicalLength(double length) { physicalLength = length; }

public:
    int fieldSize = 0;
    double physicalLength = 0.0;
};

class TestStelvinWidgetCalibration : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void resetWritesTwentyFourNeutralLinesInOrder();
    void setParamsPutsIndexOneIntoTheScaleRatio();
    void savedCoefficientsStopAtNine();
    void visualCorrectionFlagSetsOnlyTheLensBit_data();
    void visualCorrectionFlagSetsOnlyTheLensBit();
    void gcodePatternsArriveWholeAndReportTheField_data();
    void gcodePatternsArriveWholeAndReportTheField();
    void eightyOneCirclesFollowTheSceneSize();
    void gcodeRetryGivesUpWithAMessage();
    void closedUsbPortIsReported();
    void testGridArrivesAsAMarkJob_data();
    void testGridArrivesAsAMarkJob();
    void emptyStandardRectangleGeneratesNothing();

private:
    void startBoard(const QString &model);
    // What the slots sent: the login lines and polls that answer the board's replies are left out.
    QList<QByteArray> commandsAfter(int from) const
    {
        // Dropping the polls is what makes exact counts possible, since a "?" can land between two
        // lines of a slot at any moment. The price is that a slot sending "?" or "$LI=" itself
        // would go unnoticed here.
        QList<QByteArray> sent;
        for (const QByteArray &line : m_commands.mid(from))
            if (!line.startsWith("$LI=") && line != "?")
                sent << line;
        return sent;
    }

    // Owned by this class through a plain pointer and deleted in cleanupTestCase(), whereas m_net
    // is only borrowed: it is fetched from the service registry and has to go away together with
    // the window.
    StelvinWidget *w = nullptr;
    ComNetwork *m_net = nullptr;
    std::unique_ptr<BoardSimulator> m_board;
    QList<QByteArray> m_commands;
    RecordingWizard m_wizard;
};

void TestStelvinWidgetCalibration::initTestCase()
{
    w = new StelvinWidget;
    m_net = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    w->visionWindow()->attachCorrectionWizard(&m_wizard);
}

void TestStelvinWidgetCalibration::cleanupTestCase()
{
    // QPointer turns null when its object is destroyed, so these copies must be taken before the
    // delete; plain pointers could not tell a destroyed object from a live one.
    const QList<QPointer<QObject>> shared{w->undoStack(), m_net, w->settings()};
    delete w;
    // Regression: the undo stack, the device link and the system settings outlived the window,
    // still registered.
    for (const QPointer<QObject> &object : shared)
        QVERIFY(object.isNull());
    for (const char *name : {"QUndoStack", "ComNetwork", "ConfigSettings"})
        QVERIFY2(!ServiceManage::Get(name), name);
}

void TestStelvinWidgetCalibration::init()
{
    // Links are closed first, then the board goes, then the list is emptied. Destroying the board
    // also ends its connection to m_commands, so the next test starts from an empty list with no
    // old sender attached.
    m_net->DestroyConnection();
    m_net->DestroyTelnet();
    m_net->disconnectSerialPorts();
    m_net->setMode(ComNetwork::MODE_NETWORK);
    m_board.reset();
    m_commands.clear();
    // These caches are globals and would carry over, for example an "fm" of 1 into a test that
    // expects lens 1. startBoard() also relies on the clearing: its wait for "$SIL03" would pass
    // at once on an entry left by the previous board.
    CommonApi::GlobaDevParam.clear();
    CommonApi::GlobaDevStatus.clear();
    CommonApi::GlobalDevInfo = dev_info();
}

// Brings up a board of the given model with both links connected and returns once the connect
// traffic has settled. Callers set their own "fm", "$CF.." or "$FM01" entries afterwards, so that
// the values the board reports while connecting do not replace them.
void TestStelvinWidgetCalibration::startBoard(const QString &model)
{
    BoardSimConfig config;
    config.model = model;
    config.requireLogin = false;
    m_board = std::make_unique<BoardSimulator>(config);
    // Connected before start() so that the very first lines are recorded too; the wait for "$$H"
    // below looks for one of them.
    connect(m_board.get(), &BoardSimulator::commandReceived, this, [this](const QByteArray &line) { m_commands << line; });
    QVERIFY(m_board->start());
    m_net->setDataPort(m_board->dataPort());
    m_net->setTelnetPort(m_board->telnetPort());
    m_net->connectTelnet(QHostAddress(QHostAddress::LocalHost));
    m_net->connectDevice(QHostAddress(QHostAddress::LocalHost));
    QTRY_VERIFY(m_net->isConnected() && m_net->isConnectedTelnet());
    // The board's own connect sequence settles first.
    QTRY_VERIFY(m_commands.contains("$$H"));
    QTRY_VERIFY(CommonApi::GlobaDevParam.contains(QStringLiteral("$SIL03")));
    // Whatever the sequence sent has arrived once a later status request has.
    m_net->sendTelnet("?\n");
    QTRY_VERIFY_WITH_TIMEOUT(m_commands.contains("?"), 30000);
    CommonApi::GlobalDevInfo.devModel = model;
}

void TestStelvinWidgetCalibration::resetWritesTwentyFourNeutralLinesInOrder()
{
    startBoard(QStringLiteral("KQ-D"));
    CommonApi::GlobaDevStatus[QStringLiteral("fm")] = 0;
    // Taken after startBoard(), so the connect sequence lies before this index and does not count
    // as output of the slot.
    const int from = m_commands.size();
    w->onResetXYCoefficient();
    // 2 axes with 9 coefficients each make 18 lines, and $CF07 to $CF12 add 6 more. The lines
    // travel over a socket, hence the retrying compare.
    QTRY_COMPARE(commandsAfter(from).size(), 24);
    QList<QByteArray> expected;
    for (const char *axis : {"X", "Y"})
        for (int i = 0; i < 9; ++i)
            expected << QByteArray("$CF1") + axis + QByteArray::number(i) + "="
                            + (i == 1 ? "1.00000000000000000" : "0.00000000000000000");
    // The number is padded to two digits: 7 gives $CF07 and 12 gives $CF12.
    for (int k = 7; k <= 12; ++k)
        expected << QStringLiteral("$CF%1=1.00000000000000000").arg(k, 2, 10, QLatin1Char('0')).toUtf8();
    QCOMPARE(commandsAfter(from), expected);
    QCOMPARE(CommonApi::GlobaDevParam.value(QStringLiteral("$CF1X1")).toString(), QStringLiteral("1.00000000000000000"));
    // The board took them too.
    QCOMPARE(m_board->parameters().value(QStringLiteral("$CF12")), QStringLiteral("1.00000000000000000"));
}

void TestStelvinWidgetCalibration::setParamsPutsIndexOneIntoTheScaleRatio()
{
    startBoard(QStringLiteral("KQ-D"));
    CommonApi::GlobaDevStatus[QStringLiteral("fm")] = 1;
    // A marker value: if the slot stored index 1 under the plain coefficient name, the last check
    // would find 2.0 in place of "keep".
    CommonApi::GlobaDevParam[QStringLiteral("$CF2X1")] = QStringLiteral("keep");
    const int from = m_commands.size();
    // Nine X values and no Y values must give nine lines, so an empty axis sends nothing. With
    // "fm" at 1 the names start with $CF2, and index 1 goes out as $CF27 instead of $CF2X1. The
    // 1e-9 makes sure small numbers are written with 17 decimals and not with an exponent.
    std::vector<double> x{0.5, 2.0, -0.25, 0, 0, 0, 0, 0, 1e-9};
    w->onSetParams(x, {});
    QTRY_COMPARE(commandsAfter(from).size(), 9);
    const QList<QByteArray> sent = commandsAfter(from);
    QCOMPARE(sent.at(0), QByteArray("$CF2X0=0.50000000000000000"));
    QCOMPARE(sent.at(1), QByteArray("$CF27=2.00000000000000000"));
    QCOMPARE(sent.at(2), QByteArray("$CF2X2=-0.25000000000000000"));
    QCOMPARE(sent.at(8), QByteArray("$CF2X8=0.00000000100000000"));
    QCOMPARE(CommonApi::GlobaDevParam.value(QStringLiteral("$CF2X1")).toString(), QStringLiteral("keep"));
}

void TestStelvinWidgetCalibration::savedCoefficientsStopAtNine()
{
    startBoard(QStringLiteral("KQ-D"));
    const int from = m_commands.size();
    // Twelve X values are cut to nine, and the single Y value is sent as it is without filling up
    // to nine: 9 + 1 = 10 lines.
    w->onSaveXYCoefficient(std::vector<double>(12, 1.5), {3.0});
    QTRY_COMPARE(commandsAfter(from).size(), 10);
    QCOMPARE(commandsAfter(from).last(), QByteArray("$CF1Y0=3.00000000000000000"));

    m_net->DestroyTelnet();
    QTRY_VERIFY(!m_net->isConnectedTelnet());
    // Copied only after the link is down, so the comparison covers just the call below. A stored
    // 9.0 would show up as a changed coefficient.
    const auto before = CommonApi::GlobaDevParam;
    w->onSaveXYCoefficient({9.0}, {9.0});
    QCOMPARE(CommonApi::GlobaDevParam, before);  // nothing sent, nothing stored
}

// The lens bit is 2 for "fm" 0 and 4 for "fm" 1, and the other bits must survive. Setting lens 1
// on a stored 4 gives 4 | 2 = 6; clearing lens 2 on 6 leaves 2. A stored 6.7 counts as 6, and an
// empty string counts as 0, so setting lens 2 gives 4. The command is expected even when the bit
// is already set.
void TestStelvinWidgetCalibration::visualCorrectionFlagSetsOnlyTheLensBit_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("fm");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("set lens 1") << true << 0 << "4" << QByteArray("$CF00=6");
    QTest::newRow("clear lens 2") << false << 1 << "6" << QByteArray("$CF00=2");
    QTest::newRow("already set") << true << 0 << "6" << QByteArray("$CF00=6");
    QTest::newRow("fraction truncated") << true << 0 << "6.7" << QByteArray("$CF00=6");
    QTest::newRow("nothing stored") << true << 1 << "" << QByteArray("$CF00=4");
}

void TestStelvinWidgetCalibration::visualCorrectionFlagSetsOnlyTheLensBit()
{
    QFETCH(bool, on);
    QFETCH(int, fm);
    QFETCH(QString, stored);
    QFETCH(QByteArray, line);
    startBoard(QStringLiteral("KQ-D"));
    CommonApi::GlobaDevStatus[QStringLiteral("fm")] = fm;
    CommonApi::GlobaDevParam[QStringLiteral("$CF00")] = stored;
    QSignalSpy done(w, &StelvinWidget::updateVisCorSymbol);
    const int from = m_commands.size();
    w->onUpdateVisCorSymbol(on);
    QTRY_COMPARE(commandsAfter(from).size(), 1);
    QCOMPARE(commandsAfter(from).first(), line);
    // mid(6) cuts off "$CF00=", leaving the bare number that must also be in the cache.
    QCOMPARE(CommonApi::GlobaDevParam.value(QStringLiteral("$CF00")).toByteArray(), line.mid(6));
    QCOMPARE(done.size(), 1);
}

void TestStelvinWidgetCalibration::gcodePatternsArriveWholeAndReportTheField_data()
{
    QTest::addColumn<int>("pattern");  // 0 nine circles, 1 rectangle
    QTest::addColumn<int>("argument");
    QTest::addColumn<QString>("fieldSize");
    QTest::addColumn<int>("field");
    // For the rectangles this is the given percentage of the whole-number field size, cut to an
    // integer: 110.9 becomes 110 and 50 % of it is 55, while 33 % of 110 is 36.3 and becomes 36.
    // The nine circles row does not use its argument.
    QTest::addColumn<double>("length");
    QTest::newRow("nine circles") << 0 << 0 << "110" << 110 << 90.0;
    QTest::newRow("rectangle half") << 1 << 50 << "110.9" << 110 << 55.0;
    QTest::newRow("rectangle third") << 1 << 33 << "110" << 110 << 36.0;
}

void TestStelvinWidgetCalibration::gcodePatternsArriveWholeAndReportTheField()
{
    QFETCH(int, pattern);
    QFETCH(int, argument);
    QFETCH(QString, fieldSize);
    QFETCH(int, field);
    QFETCH(double, length);
    startBoard(QStringLiteral("KQ-D"));
    CommonApi::GlobaDevParam[QStringLiteral("$FM01")] = fieldSize;
    Gravcore *lib = w->gravcore();
    // The expected text comes from the widget's own Gravcore, so this test checks the parameters
    // the slot picks and that every line arrives in order, not the shapes themselves.
    const QByteArray block = pattern == 0 ? lib->genGRBLCircle9(1, 10, 30, 500, 40, 200)
                                          : lib->genGRBLRect(1, int(length), 50, 1000, 40, 200);
    const int from = m_commands.size();
    if (pattern == 0)
        w->onDrawNineCircles(0, 30, 500);
    else
        w->onDrawRectangle(0, argument);
    QList<QByteArray> lines = block.split('\n');
    // Splitting at line ends leaves empty pieces, for instance after a final newline, and these
    // have no counterpart among the received commands.
    lines.removeAll(QByteArray());
    QTRY_COMPARE(commandsAfter(from).size(), lines.size());
    QCOMPARE(commandsAfter(from), lines);
    QCOMPARE(commandsAfter(from).first(), QByteArray("M106 S0 L1"));
    QCOMPARE(SceneSize, field);
    QCOMPARE(m_wizard.fieldSize, field);
    QCOMPARE(m_wizard.physicalLength, length);
}

void TestStelvinWidgetCalibration::eightyOneCirclesFollowTheSceneSize()
{
    startBoard(QStringLiteral("KQ-D"));
    CommonApi::GlobaDevParam[QStringLiteral("$FM01")] = QStringLiteral("100");
    // Takes the 100 from "$FM01" over into the scene size, which is checked before the drawing
    // starts.
    w->connectDevicesWidget()->SaveSceneSize();
    QCOMPARE(w->connectDevicesWidget()->GetSceneSize(), 100);
    const QByteArray block = w->gravcore()->genGRBLCircle81(0, 4, 50, 1000, 40, 200);
    const int from = m_commands.size();
    w->onDrawEightyOneCircles();
    // One received line is enough here, because the complete text is compared through output.txt
    // below, read from the working directory.
    QTRY_VERIFY(!commandsAfter(from).isEmpty());
    QCOMPARE(m_wizard.physicalLength, 20.0);
    QFile out(QStringLiteral("output.txt"));
    QVERIFY(out.open(QIODevice::ReadOnly));
    QCOMPARE(out.readAll(), block);
    out.remove();
}

void TestStelvinWidgetCalibration::gcodeRetryGivesUpWithAMessage()
{
    // No board is started and init() has closed the links, so the connection attempts to port 1
    // are meant to fail until the message appears. The long timeout leaves room for the retries.
    // Later tests are unaffected, as startBoard() sets the port again.
    m_net->setDataPort(1);
    w->onDrawRectangle(0, 50);
    QTRY_COMPARE_WITH_TIMEOUT(w->connectDevicesWidget()->connectionLine()->text(),
                              QStringLiteral("网络重连，请重试"), 30000);
}

void TestStelvinWidgetCalibration::closedUsbPortIsReported()
{
    m_net->setMode(ComNetwork::MODE_USB);
    // init() has closed the serial ports. The text is read without waiting, so the slot must
    // report the failure before it returns.
    w->onDrawText();
    QCOMPARE(w->connectDevicesWidget()->connectionLine()->text(), QStringLiteral("USB连接失败"));
}

namespace {
// Reads the job as little-endian 64-bit words starting after offset bytes; a remainder shorter
// than 8 bytes is ignored, and an offset past the end gives an empty list. Strokes that start and
// end at the same point are dropped, as they draw no line but would still count towards the
// bounding box of the grid.
QList<DeviceWordDecoder::Stroke> strokesOf(const QByteArray &buffer, qsizetype offset)
{
    QList<quint64> words;
    for (qsizetype at = offset; at + 8 <= buffer.size(); at += 8)
        words << qFromLittleEndian<quint64>(buffer.constData() + at);
    QList<DeviceWordDecoder::Stroke> strokes = DeviceWordDecoder::strokes(DeviceWordDecoder::decode(words));
    strokes.erase(std::remove_if(strokes.begin(), strokes.end(),
                                 [](const DeviceWordDecoder::Stroke &s) { return s.from == s.to; }),
                  strokes.end());
    return strokes;
}
}

// The transfer type also decides where the words begin: type 2 has a header of Gravcore::kHeadSize
// bytes in front, type 0 starts with the data.
void TestStelvinWidgetCalibration::testGridArrivesAsAMarkJob_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<uint>("type");
    QTest::newRow("DIY board") << "KQ-D" << 2u;
    QTest::newRow("static board") << "KQ-L" << 0u;
}

void TestStelvinWidgetCalibration::testGridArrivesAsAMarkJob()
{
    QFETCH(QString, model);
    QFETCH(uint, type);
    startBoard(model);
    QElapsedTimer clock;
    qint64 modeAt = -1;
    connect(m_board.get(), &BoardSimulator::commandReceived, this, [&](const QByteArray &line) {
        if (line == "$SM=0,0")
            modeAt = clock.elapsed();
    });
    // -1 means nothing seen yet. Only the first frame is timed, since a job may arrive in several.
    qint64 jobAt = -1;
    connect(m_board.get(), &BoardSimulator::frameReceived, this, [&] {
        if (jobAt < 0)
            jobAt = clock.elapsed();
    });
    clock.start();
    w->onDrawTestGrid(60, 2);
    QTRY_VERIFY_WITH_TIMEOUT(m_board->transfersReceived() == 1, 15000);
    QCOMPARE(m_board->lastTransferType(), type);
    if (model == QLatin1String("KQ-L")) {
        // The mode command goes out with the call, the job 300 ms later (a timer never fires early):
        // measured from the call, as two arrivals can differ in latency.
        QVERIFY(modeAt >= 0 && modeAt < jobAt);
        QVERIFY2(jobAt >= 300, qPrintable(QString::number(jobAt)));
    }
    // Square of 60 mm with five lines each way, each line 1.2 times the square's side.
    const auto strokes = strokesOf(m_board->lastTransfer(), type == 2 ? Gravcore::kHeadSize : 0);
    QRectF box;
    // Strokes can run in either direction, so the rectangle is normalized first. The half unit on
    // each side gives a straight line some area, as it would otherwise have zero width or height.
    for (const auto &s : strokes)
        box |= QRectF(s.from, s.to).normalized().adjusted(-0.5, -0.5, 0.5, 0.5);
    int horizontal = 0, vertical = 0, square = 0;
    // Lengths are judged against the box, so the scale from millimetres to device units does not
    // matter. In millimetres the grid lines are 60 * 1.2 = 72 long and span the box, and a side of
    // the square is 72 / 1.2 = 60. With a tolerance of 2 %, about 1.4, a horizontal side of the
    // square fails the first test by 12 and falls through to the last one.
    for (const auto &s : strokes) {
        const QPointF d = s.to - s.from;
        const double len = std::hypot(d.x(), d.y());
        if (std::abs(d.y()) < 2 && std::abs(len - box.width()) < box.width() * 0.02)
            ++horizontal;
        else if (std::abs(d.x()) < 2 && std::abs(len - box.height()) < box.height() * 0.02)
            ++vertical;
        else if (std::abs(len - box.width() / 1.2) < box.width() * 0.02)
            ++square;
    }
    QCOMPARE(horizontal, 5);
    QCOMPARE(vertical, 5);
    QCOMPARE(square, 4);
}

void TestStelvinWidgetCalibration::emptyStandardRectangleGeneratesNothing()
{
    startBoard(QStringLiteral("KQ-D"));
    QSignalSpy finished(w->gravcore(), &Gravcore::genMDataFinish);
    w->onDrawStandardRectangle(QPainterPath());
    // There is no event to wait for when nothing should happen, so a fixed pause gives a wrongly
    // started job time to show up before the counts are read.
    QTest::qWait(300);
    QCOMPARE(finished.size(), 0);
    QCOMPARE(m_board->transfersReceived(), 0);
}

// Written out instead of using a QTEST_MAIN macro because the widget runs under LaserApplication
// and the environment has to be prepared before that object exists. The test object is declared
// after the application and is therefore destroyed before it.
int main(int argc, char *argv[])
{
    TestEnvironment::prepare();
    LaserApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestStelvinWidgetCalibration tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_stelvinwidgetcalibration.moc"
