/*
 * Checks the exchange of vision-correction parameters between two local files and a simulated
 * board, in both directions. On the way out, the loaders turn the INI file and the OpenCV YAML
 * file into key and value lists, commandLines() turns those into text, and ConfirmedCommandQueue
 * sends one line at a time, waiting for "ok" before the next. On the way back,
 * writeCorrectSettings() and writeCameraFile() turn a map of board parameters into the same two
 * files. Lens index 0 uses keys from VC001 to VC032 and index 1 the same keys plus 100. The tests
 * share one link object, two file paths and the global map CommonApi::GlobaDevParam.
 */
#include "EventWait.h"
#include "CommonApi.h"
#include "ConfigSettings.h"
#include "DeviceInfo/ConfirmedCommandQueue.h"
#include "DeviceInfo/CorrectParamExchange.h"
#include "SimulatedBoardLink.h"
#include "Translations.h"
#include "DeviceInfo/AreaMirrorCorrect.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <opencv2/core.hpp>

using namespace CorrectParamExchange;

namespace {

// Removing the file first keeps keys of an earlier call from surviving. The fixed numbers are
// recognisable later: 0.05 must come back at position 0 of the block and 1.25 at position 14.
// "templateKeep" is no part of the exchanged block, so it shows whether a later write preserves
// foreign keys.
void writeSettings(const QString &path, const QString &matrix, const QString &roi)
{
    QFile::remove(path);
    ConfigSettings s(path);
    s.Set("VisionCorrection", "RedMesure_Scale", 0.05);
    s.Set("VisionCorrection", "rotationMatrix", matrix);
    s.Set("VisionCorrection", "m_roiRect", roi);
    s.Set("VisionCorrection", "Redcorrect_scale", 1.25);
    s.Set("VisionCorrection", "Redcorrect_scaleY", -0.5);
    s.Set("VisionCorrection", "templateKeep", "kept");
    // Pushes the values out now, because the callers go on to open the same path through other
    // readers.
    s.sync();
}

// The storage object closes when it leaves scope, so the file is complete by the time the function
// returns.
void writeCamera(const QString &path, const cv::Mat &camera, const cv::Mat &dist)
{
    cv::FileStorage fs(path.toStdString(), cv::FileStorage::WRITE);
    fs << "camera_matrix" << camera << "dist_coeffs" << dist;
}

// Read row by row, the nine entries become VC017 to VC025 and the five coefficients below VC026 to
// VC030. Hence 1200.5 is expected under VC017 and 0.0003 under VC030.
cv::Mat goodCamera() { return (cv::Mat_<double>(3, 3) << 1200.5, 0, 960, 0, 1201.25, 540, 0, 0, 1); }
cv::Mat goodDist() { return (cv::Mat_<double>(1, 5) << -0.1, 0.02, 0.001, -0.002, 0.0003); }

// Connects and waits until every reply the login caused reached the link, so no stray "ok" is
// taken for a confirmation of the write under test.
bool connectQuiet(SimulatedBoardLink &link)
{
    if (!link.connect())
        return false;
    // The spy exists before "?" is sent, so the answer can't slip past it. The question goes out
    // last, and its status line, recognised by "FM:", marks the end of the login traffic.
    QSignalSpy replies(link.net, &ComNetwork::readTelnet);
    link.net->sendTelnet("?\n");
    return waitUntil(
        [&] {
            // Scans from the first reply on each poll, since the status line may arrive among
            // other replies.
            for (const auto &args : replies) {
                if (args.at(0).toString().contains(QStringLiteral("FM:")))
                    return true;
            }
            return false;
        },
        5000);
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Each slot ending in _data() supplies rows for the slot of the same name without the suffix, and
// init() and cleanup() run around every row. The members below live as long as the test object, so
// the link and the paths are reused from row to row.
class TestCorrectParamExchange : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void numbersTakeTheirForms_data();
    void numbersTakeTheirForms();
    void settingsTextsDegradeToZeros_data();
    void settingsTextsDegradeToZeros();
    void replyLinesAreReadExactly_data();
    void replyLinesAreReadExactly();

    void writeSendsBothBlocksOneAtATime_data();
    void writeSendsBothBlocksOneAtATime();
    void malformedCameraFileSendsCorrectionBlockOnly_data();
    void malformedCameraFileSendsCorrectionBlockOnly();
    void refusedKeyStopsAndLeavesTheMap();
    void silentKeyTimesOut();
    void linkDownRefusesTheWrite();

    void readWritesBothFilesForOtherReaders();
    void uncorrectedLensLeavesFilesUntouched();
    void dumpOfTheActiveLensReachesTheApplicationFiles();
    void visionResultsGoToTheBoardAfterTheLightReturns();

private:
    QString m_dir;
    QString m_ini;
    QString m_yml;
    SimulatedBoardLink m_link;
};

// Runs once. The folder has to exist before a test writes into it, and the link's services are
// registered before the first connection.
void TestCorrectParamExchange::initTestCase()
{
    m_link.registerServices(this);
    m_dir = TestEnvironment::root() + "/exchange";
    QDir().mkpath(m_dir);
    m_ini = m_dir + "/VisionSeting.ini";
    m_yml = m_dir + "/camera_params.yml";
}

// Starting without either file matters to the "missing file" row, which simply doesn't write the
// camera file and relies on none being left from the row before.
void TestCorrectParamExchange::init()
{
    QFile::remove(m_ini);
    QFile::remove(m_yml);
}

// Also runs after a failed check and after tests that never connected, so the next test starts
// from a closed link.
void TestCorrectParamExchange::cleanup() { m_link.disconnect(); }

// Two forms of the same number: the command form has exactly 17 decimals and no exponent, the text
// form has at most six significant digits. 0.1234567 therefore stays whole in a command but
// becomes 0.123457 as text.
void TestCorrectParamExchange::numbersTakeTheirForms_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("text");
    QTest::newRow("one") << 1.0 << "1.00000000000000000" << "1";
    QTest::newRow("negative half") << -0.5 << "-0.50000000000000000" << "-0.5";
    QTest::newRow("width") << 1920.0 << "1920.00000000000000000" << "1920";
    QTest::newRow("seven digits") << 0.1234567 << "0.12345670000000000" << "0.123457";
    // The text form switches to an exponent once the decimal exponent is below -4 or reaches 6:
    // 0.000015 gives 1.5e-05, and 1e6 in the next row gives 1e+06.
    QTest::newRow("small") << 0.000015 << "0.00001500000000000" << "1.5e-05";
    QTest::newRow("million") << 1e6 << "1000000.00000000000000000" << "1e+06";
    // The first significant digit lies beyond the 17th decimal, so the command carries zero while
    // the text form still holds the value.
    QTest::newRow("tiny, no exponent") << 1e-20 << "0.00000000000000000" << "1e-20";
    // The sign of a negative zero must disappear in both forms.
    QTest::newRow("negative zero") << -0.0 << "0.00000000000000000" << "0";
}

void TestCorrectParamExchange::numbersTakeTheirForms()
{
    QFETCH(double, value);
    QFETCH(QString, command);
    QFETCH(QString, text);
    QCOMPARE(commandNumber(value), command);
    QCOMPARE(textNumber(value), text);
}

void TestCorrectParamExchange::settingsTextsDegradeToZeros_data()
{
    QTest::addColumn<QString>("matrix");
    QTest::addColumn<QString>("roi");
    QTest::addColumn<QList<double>>("expected");  // positions 2..14 of the block
    // Nine different digits, so a swapped row or column would show in the comparison.
    const QList<double> nine{1, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("well formed") << "1,2,3;4,5,6;7,8,9" << "10,20,30,40" << (nine + QList<double>{10, 20, 30, 40});
    // One extra ";" at the end costs all nine matrix numbers, not just the last row. The ROI is
    // judged separately and is still read.
    QTest::newRow("trailing separator") << "1,2,3;4,5,6;7,8,9;" << "10,20,30,40"
                                        << (QList<double>(9, 0.0) + QList<double>{10, 20, 30, 40});
    // With the right number of pieces, an unreadable one becomes 0 at its own place and its
    // neighbours keep theirs: "x" zeroes only the fifth matrix entry, "abc" only the third ROI
    // entry.
    QTest::newRow("one bad piece") << "1,2,3;4,x,6;7,8,9" << "10,20,abc,40"
                                   << (QList<double>{1, 2, 3, 4, 0, 6, 7, 8, 9} + QList<double>{10, 20, 0, 40});
    QTest::newRow("empty") << "" << "" << QList<double>(13, 0.0);
}

// The block has 17 entries whatever the texts contain: the measuring scale at index 0, the matrix
// at 1 to 9, the ROI at 10 to 13, two more scales at 14 and 15, and the marker at 16. Bad text
// changes values but never shifts positions, so keys stay matched to their meaning.
void TestCorrectParamExchange::settingsTextsDegradeToZeros()
{
    QFETCH(QString, matrix);
    QFETCH(QString, roi);
    QFETCH(QList<double>, expected);
    writeSettings(m_ini, matrix, roi);
    const ParamList block = loadCorrectParameters(m_ini, 0);
    QCOMPARE(block.size(), 17);
    QList<double> middle;
    for (int i = 1; i <= 13; ++i)
        middle << block.at(i).second;
    QCOMPARE(middle, expected);
    QCOMPARE(block.at(0).second, 0.05);
    QCOMPARE(block.at(14).second, 1.25);
    // The marker is last and is 1 even when the texts before it degraded to zeros.
    QCOMPARE(block.at(16), qMakePair(QStringLiteral("VC001"), 1.0));

    // No settings at all: sixteen zeros and the marker.
    QFile::remove(m_ini);
    const ParamList none = loadCorrectParameters(m_ini, 1);
    QCOMPARE(none.size(), 17);
    for (int i = 0; i < 16; ++i)
        QCOMPARE(none.at(i).second, 0.0);
    // Lens index 1 shifts the marker's key by 100, from VC001 to VC101, also when there is nothing
    // to load.
    QCOMPARE(none.at(16).first, QStringLiteral("VC101"));
}

// A reply counts as a confirmation only if one of its lines is exactly "ok", and as a refusal only
// if a line begins with "error". Text that is neither leaves both answers false.
void TestCorrectParamExchange::replyLinesAreReadExactly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("error");
    QTest::newRow("ok") << "ok\r\n" << true << false;
    QTest::newRow("status") << "<Idle|WPos:0.000,0.000,0.000|FM:0|Er:0>\r\n" << false << false;
    // One chunk may hold several lines with different line endings, so the "ok" has to be found
    // behind the status line.
    QTest::newRow("status then ok") << "<Idle|WPos:0,0,0|FM:0|Er:0>\nok\r\n" << true << false;
    QTest::newRow("word containing ok") << "token\r\n" << false << false;
    QTest::newRow("okay") << "okay\r\n" << false << false;
    QTest::newRow("interrupt") << "IRQ:1\r\n" << false << false;
    QTest::newRow("error") << "error:refused\r\n" << false << true;
    QTest::newRow("error inside a text") << "no error here\r\n" << false << false;
}

void TestCorrectParamExchange::replyLinesAreReadExactly()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(bool, error);
    QCOMPARE(ConfirmedCommandQueue::hasOkLine(text), ok);
    QCOMPARE(ConfirmedCommandQueue::hasErrorLine(text), error);
}

void TestCorrectParamExchange::writeSendsBothBlocksOneAtATime_data()
{
    QTest::addColumn<int>("lens");
    QTest::addColumn<int>("base");
    QTest::newRow("lens 1") << 0 << 0;
    QTest::newRow("lens 2") << 1 << 100;
}

// Runs a complete write over the link and checks order, pacing, number form and where each value
// ends up. The quiet connection is essential here, because a leftover "ok" from the login would
// upset the count of answers against commands.
void TestCorrectParamExchange::writeSendsBothBlocksOneAtATime()
{
    QFETCH(int, lens);
    QFETCH(int, base);
    writeSettings(m_ini, "1,0.5,-3;0,1,0;0.001,0,1", "10,20,1900,1060");
    writeCamera(m_yml, goodCamera(), goodDist());
    QVERIFY(connectQuiet(m_link));
    m_link.board->config().replyDelayMs = 5;  // replies lag, so an early send would show

    // Each assignment must reach the board only after every earlier one was answered.
    int oksSeen = 0;
    int sentEarly = 0;
    QList<QByteArray> vcLines;
    QObject scope;  // the counters below live in this function only
    QObject::connect(m_link.net, &ComNetwork::readTelnet, &scope, [&](const QString &text) {
        // Splitting at "\n" leaves the "\r" on each line, so comparing with "ok\r" counts whole
        // confirmation lines and no partial matches.
        oksSeen += int(text.split('\n').count(QStringLiteral("ok\r")));
    });
    QObject::connect(m_link.board.get(), &BoardSimulator::commandReceived, &scope, [&](const QByteArray &line) {
        if (!line.startsWith("$VC"))
            return;
        // When a line arrives, the number of confirmations must equal the number of earlier lines.
        // The third one, for example, finds two lines stored and needs two confirmations; if only
        // one had been seen, it was sent too soon.
        if (oksSeen != vcLines.size())
            ++sentEarly;
        vcLines << line;
    });

    ConfirmedCommandQueue queue;
    QSignalSpy done(&queue, &ConfirmedCommandQueue::finished);
    // Both blocks go into one list, correction block first, so a single run of the queue covers
    // them and finished() comes once, after the last camera value.
    QStringList lines = commandLines(loadCorrectParameters(m_ini, lens));
    lines += commandLines(loadCameraParameters(m_yml, lens));
    QVERIFY(queue.start(lines));
    QVERIFY(done.wait(10000));

    // The expected order is 2 to 15, then 31, 32 and 1, then 17 to 30, which makes 14 + 3 + 14 =
    // 31 keys; number 16 is not used. Since the marker follows the rest of the correction block, a
    // write that stops inside that block never reaches it.
    QStringList expectedKeys;
    for (int i = 2; i <= 15; ++i)
        expectedKeys << QStringLiteral("$VC%1").arg(base + i, 3, 10, QChar('0'));
    expectedKeys << QStringLiteral("$VC%1").arg(base + 31, 3, 10, QChar('0'))
                 << QStringLiteral("$VC%1").arg(base + 32, 3, 10, QChar('0'))
                 << QStringLiteral("$VC%1").arg(base + 1, 3, 10, QChar('0'));
    for (int i = 17; i <= 30; ++i)
        expectedKeys << QStringLiteral("$VC%1").arg(base + i, 3, 10, QChar('0'));
    QCOMPARE(vcLines.size(), 31);
    QCOMPARE(sentEarly, 0);
    // Requires digits, a point and exactly 17 decimals, so a value in exponent form would fail.
    const QRegularExpression form(QStringLiteral("^-?\\d+\\.\\d{17}$"));
    const QMap<QString, QString> onBoard = m_link.board->parameters();
    for (int i = 0; i < 31; ++i) {
        const QString line = QString::fromUtf8(vcLines.at(i));
        const QString key = line.section('=', 0, 0);
        const QString value = line.section('=', 1);
        QCOMPARE(key, expectedKeys.at(i));
        QVERIFY2(form.match(value).hasMatch(), qPrintable(line));
        // The board and the application's map must both hold the very text that was sent, compared
        // as strings so that rounding can't hide a difference.
        QCOMPARE(onBoard.value(key), value);
        QCOMPARE(CommonApi::GlobaDevParam.value(key).toString(), value);
    }
    // Spot checks by index: 16 is the marker, 3 is key 5 and so the third matrix entry, -3, while
    // 17 and 30 are the first and last camera values.
    QCOMPARE(onBoard.value(expectedKeys.at(16)), QStringLiteral("1.00000000000000000"));
    QCOMPARE(onBoard.value(expectedKeys.at(3)).toDouble(), -3.0);
    QCOMPARE(onBoard.value(expectedKeys.at(17)).toDouble(), 1200.5);
    QCOMPARE(onBoard.value(expectedKeys.at(30)).toDouble(), 0.0003);
}

void TestCorrectParamExchange::malformedCameraFileSendsCorrectionBlockOnly_data()
{
    // Each row spoils one thing: the number of coefficients, the width of the matrix, or the
    // presence of the file. The element type stays double, so only the shape can cause the
    // rejection.
    QTest::addColumn<int>("distCount");
    QTest::addColumn<int>("cameraCols");
    QTest::addColumn<bool>("present");
    QTest::newRow("four coefficients") << 4 << 3 << true;
    QTest::newRow("eight coefficients") << 8 << 3 << true;
    QTest::newRow("matrix 3 x 4") << 5 << 4 << true;
    QTest::newRow("missing file") << 5 << 3 << false;
}

// The camera block is all or nothing: a wrong shape yields an empty list instead of a partly
// filled one. An empty list adds no command lines, so the queue still runs and finishes with the
// 17 correction values.
void TestCorrectParamExchange::malformedCameraFileSendsCorrectionBlockOnly()
{
    QFETCH(int, distCount);
    QFETCH(int, cameraCols);
    QFETCH(bool, present);
    writeSettings(m_ini, "1,0,0;0,1,0;0,0,1", "0,0,100,100");
    if (present)
        writeCamera(m_yml, cv::Mat::eye(3, cameraCols, CV_64F), cv::Mat::zeros(1, distCount, CV_64F));
    QVERIFY(loadCameraParameters(m_yml, 0).isEmpty());

    QVERIFY(connectQuiet(m_link));
    ConfirmedCommandQueue queue;
    QSignalSpy done(&queue, &ConfirmedCommandQueue::finished);
    QVERIFY(queue.start(commandLines(loadCorrectParameters(m_ini, 0)) + commandLines(loadCameraParameters(m_yml, 0))));
    QVERIFY(done.wait(5000));
    QCOMPARE(m_link.received("$VC").size(), 17);
    // Ending on the marker shows that the correction block went out complete and nothing followed
    // it.
    QCOMPARE(m_link.received("$VC").last(), QByteArray("$VC001=1.00000000000000000"));
}

// A refusal ends the write at that key. Values confirmed before it stay in the map, while the
// refused one and those after it must leave the map as it was.
void TestCorrectParamExchange::refusedKeyStopsAndLeavesTheMap()
{
    writeSettings(m_ini, "1,0,0;0,1,0;0,0,1", "0,0,100,100");
    QVERIFY(connectQuiet(m_link));
    m_link.board->config().refuseKeys.insert(QStringLiteral("$VC005"));
    // The identity matrix would put 0 under this key, so 7.5 surviving proves that a value isn't
    // stored before its confirmation. Removing VC006 does the same for a key that should never be
    // sent.
    CommonApi::GlobaDevParam["$VC005"] = QStringLiteral("7.5");
    CommonApi::GlobaDevParam.remove(QStringLiteral("$VC006"));

    ConfirmedCommandQueue queue;
    QSignalSpy failed(&queue, &ConfirmedCommandQueue::failed);
    QSignalSpy done(&queue, &ConfirmedCommandQueue::finished);
    QVERIFY(queue.start(commandLines(loadCorrectParameters(m_ini, 0))));
    QVERIFY(failed.wait(5000));
    // The signal carries the bare key without its value, then the board's own reply text.
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("$VC005"));
    QVERIFY(failed.at(0).at(1).toString().startsWith("error"));
    QVERIFY(!queue.isSending());
    // Lets outstanding traffic finish before counting, so a line sent after the refusal would be
    // included in the count.
    QVERIFY(m_link.settle());
    QCOMPARE(m_link.received("$VC").size(), 4);  // VC002..VC005, nothing after the refusal
    QCOMPARE(CommonApi::GlobaDevParam.value("$VC005").toString(), QStringLiteral("7.5"));
    QVERIFY(!CommonApi::GlobaDevParam.contains("$VC006"));
    // VC004 was confirmed before the refusal and keeps its new value; nothing is rolled back.
    QCOMPARE(CommonApi::GlobaDevParam.value("$VC004").toString(), QStringLiteral("0.00000000000000000"));
    // A failed write must not report finished() as well.
    QCOMPARE(done.size(), 0);
}

// No answer at all is treated like a refusal: the queue gives up after its timeout and names the
// key it was waiting for.
void TestCorrectParamExchange::silentKeyTimesOut()
{
    writeSettings(m_ini, "1,0,0;0,1,0;0,0,1", "0,0,100,100");
    QVERIFY(connectQuiet(m_link));
    m_link.board->config().silentKeys.insert(QStringLiteral("$VC003"));
    ConfirmedCommandQueue queue;
    queue.setTimeout(300);
    QSignalSpy failed(&queue, &ConfirmedCommandQueue::failed);
    QVERIFY(queue.start(commandLines(loadCorrectParameters(m_ini, 0))));
    QVERIFY(failed.wait(30000));
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("$VC003"));
    // VC003 is the first matrix entry, 1 in this file, so a map value starting with "1.0000" would
    // mean the unanswered write had been recorded.
    QVERIFY(!CommonApi::GlobaDevParam.value("$VC003").toString().startsWith("1.0000"));
    // A late "ok" (from any other command) must not restart the finished write.
    QVERIFY(m_link.settle());
    QTest::qWait(50);
    // Only VC002 and the unanswered VC003 were sent.
    QCOMPARE(m_link.received("$VC").size(), 2);
    QVERIFY(!queue.isSending());
}

// With the link down, start() returns false and failed() is emitted during the call itself, which
// is why the spy is checked without waiting. The map must not take the value either.
void TestCorrectParamExchange::linkDownRefusesTheWrite()
{
    ConfirmedCommandQueue queue;
    queue.setLink(m_link.net);
    QSignalSpy failed(&queue, &ConfirmedCommandQueue::failed);
    QVERIFY(!queue.start({QStringLiteral("$VC002=1.00000000000000000\n")}));
    QCOMPARE(failed.size(), 1);
    QVERIFY(!queue.isSending());
    QVERIFY(!CommonApi::GlobaDevParam.contains("$VC002"));
}

// Fills both files from a parameter map for lens index 1, then reads them with Python's
// configparser and OpenCV directly, so a mistake shared by the project's own writer and loader
// can't go unnoticed.
void TestCorrectParamExchange::readWritesBothFilesForOtherReaders()
{
    // The nines and ones are old values that must all be replaced, while "templateKeep" has to
    // survive.
    writeSettings(m_ini, "9,9,9;9,9,9;9,9,9", "1,1,1,1");
    QMap<QString, QVariant> params;
    params["$VC101"] = "1.00000000000000000";
    params["$VC102"] = "0.1234567";
    const double matrix[9] = {0.000015, 1, 2, 3, 4, 5, 6, 7, -8.25};
    // Matrix entries lie at VC103 to VC111, in 17 decimals like the values sent to the board.
    for (int i = 0; i < 9; ++i)
        params[QStringLiteral("$VC%1").arg(103 + i)] = QString::number(matrix[i], 'f', 17);
    params["$VC112"] = "12";
    params["$VC113"] = "34";
    params["$VC114"] = "1920";
    params["$VC115"] = "abc";  // not a number: 0
    params["$VC131"] = "1.0062893081761006";
    params["$VC132"] = "0.99";
    const double cam[14] = {1200.5, 0, 960, 0, 1201.25, 540, 0, 0, 1, -0.1, 0.02, 0.001, -0.002, 0.0003};
    for (int i = 0; i < 13; ++i)  // "$VC130" absent: 0
        params[QStringLiteral("$VC%1").arg(117 + i)] = QString::number(cam[i], 'f', 17);

    QVERIFY(writeCorrectSettings(m_ini, 1, params));
    QVERIFY(writeCameraFile(m_yml, 1, params));

    QProcess py;
    // Interpolation is off so that a "%" in a value isn't taken for a reference. Outer quotes are
    // stripped because they belong to the file syntax, and configparser ignores the case of option
    // names, so the mixed-case keys are found.
    py.start("python3", {"-c",
                         "import configparser,sys\n"
                         "c=configparser.ConfigParser(interpolation=None)\n"
                         "c.read(sys.argv[1])\n"
                         "g=c['VisionCorrection']\n"
                         "for k in ['RedMesure_Scale','rotationMatrix','m_roiRect','Redcorrect_scale','templateKeep']:\n"
                         "  print(g[k].strip('\"'))\n",
                         m_ini});
    QVERIFY(py.waitForFinished(10000));
    const QStringList out = QString::fromUtf8(py.readAllStandardOutput()).split('\n');
    QCOMPARE(py.exitCode(), 0);
    // The single scale keeps every digit, unlike the matrix text below, where six significant
    // digits apply and 0.000015 appears as 1.5e-05.
    QCOMPARE(out.value(0).toDouble(), 0.1234567);
    QCOMPARE(out.value(1), QStringLiteral("1.5e-05,1,2;3,4,5;6,7,-8.25"));
    QCOMPARE(out.value(2), QStringLiteral("12,34,1920,0"));
    QCOMPARE(out.value(3).toDouble(), 1.0062893081761006);
    QCOMPARE(out.value(4), QStringLiteral("kept"));

    cv::FileStorage fs(m_yml.toStdString(), cv::FileStorage::READ);
    QVERIFY(fs.isOpened());
    cv::Mat camera, dist;
    fs["camera_matrix"] >> camera;
    fs["dist_coeffs"] >> dist;
    QCOMPARE(camera.rows, 3);
    QCOMPARE(camera.cols, 3);
    QCOMPARE(dist.rows, 1);
    QCOMPARE(dist.cols, 5);
    QCOMPARE(camera.at<double>(1, 1), 1201.25);
    QCOMPARE(dist.at<double>(0, 3), -0.002);
    // Coefficient five comes from VC130, which the map lacks, so it is written as 0 and the file
    // still has the five columns the loader requires.
    QCOMPARE(dist.at<double>(0, 4), 0.0);
    // What was written reads back as the same camera block.
    const ParamList back = loadCameraParameters(m_yml, 1);
    QCOMPARE(back.size(), 14);
    QCOMPARE(back.at(0), qMakePair(QStringLiteral("VC117"), 1200.5));
}

// Without a nonzero marker for the lens asked for, both writers return false and touch nothing. An
// absent marker counts the same as 0.
void TestCorrectParamExchange::uncorrectedLensLeavesFilesUntouched()
{
    writeSettings(m_ini, "1,0,0;0,1,0;0,0,1", "0,0,100,100");
    writeCamera(m_yml, goodCamera(), goodDist());
    const QByteArray ini = fileBytes(m_ini);
    const QByteArray yml = fileBytes(m_yml);
    QMap<QString, QVariant> params;
    params["$VC001"] = "0";
    params["$VC002"] = "5";
    params["$VC101"] = "1";  // the other lens's marker does not count
    QVERIFY(!writeCorrectSettings(m_ini, 0, params));
    QVERIFY(!writeCameraFile(m_yml, 0, params));
    params.remove("$VC001");
    QVERIFY(!writeCorrectSettings(m_ini, 0, params));
    // Comparing bytes also catches a rewrite that keeps the values but changes the layout.
    QCOMPARE(fileBytes(m_ini), ini);
    QCOMPARE(fileBytes(m_yml), yml);
}

// Takes the path from a board dump through the page object to the files at the application's own
// locations. Only lens index 1 has a marker of 1, so the same call writes nothing for index 0 and
// both files for index 1.
void TestCorrectParamExchange::dumpOfTheActiveLensReachesTheApplicationFiles()
{
    // The board seeded as its options would seed it; the map as a dump fills it.
    BoardSimConfig config;
    config.params.insert("$VC101", "1");
    config.params.insert("$VC117", "1500.25");
    config.params.insert("$VC102", "0.000015");
    config.params.insert("$VC001", "0");
    BoardSimulator board(config);
    const QMap<QString, QString> dump = board.parameters();
    QCOMPARE(dump.value("$VC117"), QStringLiteral("1500.25"));
    QVERIFY(dump.contains("$FM01"));  // the default entries stay
    // Emptied first so that only the dump decides the outcome, not values confirmed in earlier
    // tests.
    CommonApi::GlobaDevParam.clear();
    for (auto it = dump.cbegin(); it != dump.cend(); ++it)
        CommonApi::GlobaDevParam.insert(it.key(), it.value());

    const QString ini = markConfigPath("VisionSeting.ini");
    const QString yml = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + "/USB_camera_info/camera_params.yml";
    QFile::remove(ini);
    QFile::remove(yml);
    CommonApi::GlobaDevStatus["fm"] = 0;  // lens 1 was never corrected: nothing written
    AreaMirrorCorrect(0, nullptr).readAllCorrectParams();
    QVERIFY(!QFile::exists(ini) && !QFile::exists(yml));

    CommonApi::GlobaDevStatus["fm"] = 1;
    AreaMirrorCorrect(1, nullptr).readAllCorrectParams();
    ConfigSettings settings(ini);
    QCOMPARE(settings.Get("VisionCorrection", "RedMesure_Scale").toDouble(), 0.000015);
    cv::FileStorage fs(yml.toStdString(), cv::FileStorage::READ);
    cv::Mat camera;
    fs["camera_matrix"] >> camera;
    QCOMPARE(camera.at<double>(0, 0), 1500.25);
    CommonApi::GlobaDevStatus.remove("fm");
}

// Covers the page's own write, first without a link and then with one, using the application's
// file locations instead of the test folder.
void TestCorrectParamExchange::visionResultsGoToTheBoardAfterTheLightReturns()
{
    const QString ini = markConfigPath("VisionSeting.ini");
    QDir().mkpath(QFileInfo(ini).absolutePath());
    writeSettings(ini, "1,0,0;0,1,0;0,0,1", "0,0,100,100");
    const QString yml = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + "/USB_camera_info/camera_params.yml";
    // OpenCV doesn't create missing folders when it opens a file for writing.
    QDir().mkpath(QFileInfo(yml).absolutePath());
    writeCamera(yml, goodCamera(), goodDist());
    CommonApi::GlobaDevStatus["fm"] = 0;

    AreaMirrorCorrect page(0, nullptr);
    QString shown;
    // The message box blocks the call below in its own event loop. The timer fires inside that
    // loop, copies the text and closes the box; without it the test would hang. If no box appears,
    // the text stays empty and the check fails.
    QTimer::singleShot(0, [&shown] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->done(0);
        }
    });
    page.onReceiveWirteCP();  // link down: told, nothing sent
    QVERIFY(shown.startsWith(QStringLiteral("设备连接已断开")));

    QVERIFY(connectQuiet(m_link));
    page.onReceiveWirteCP();
    // The call returns while the queue is still sending, so the count is polled until all 31 lines
    // have arrived.
    QTRY_COMPARE(m_link.received("$VC").size(), 31);
    const qsizetype light = m_link.lines.indexOf("$VO=0");
    QVERIFY(light >= 0);
    // "$VO=0" has to reach the board before the first correction value, and it must not be entered
    // in the parameter map.
    QVERIFY(light < m_link.lines.indexOf(m_link.received("$VC").first()));
    QVERIFY(!CommonApi::GlobaDevParam.contains("$VO"));
    // The marker was confirmed before the camera values went out, so the map already holds it once
    // all 31 lines are seen.
    QCOMPARE(CommonApi::GlobaDevParam.value("$VC001").toString(), QStringLiteral("1.00000000000000000"));
    CommonApi::GlobaDevStatus.remove("fm");
}

VARNEX_TEST_MAIN(TestCorrectParamExchange)
#include "tst_correctparamexchange.moc"
