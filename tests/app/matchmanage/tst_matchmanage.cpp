/*
 * Drives MatchManage against a simulated board: match results go in as calls or signals, and the
 * command lines that reach the board are compared with the expected ones. initTestCase builds the
 * services, the vision window and the manager once, and the test functions share them, together
 * with globals such as mode and autoSend that a test puts back before it ends. A board test
 * settles the link, notes the length of m_link.lines, triggers one event, settles again and
 * compares what sentSince returns. The angle, placement and section tests call static functions of
 * MatchManage and need no link.
 */
#include <QtTest>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <cmath>

#include <QUndoStack>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "ConfigSettings.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "Globals.h"
#include "MatchManage.h"
#include "MatchThread.h"
#include "SimulatedBoardLink.h"
#include "TestEnvironment.h"
#include "calibration/CalibrationGlobals.h"
#include "window/MainWindow.h"

// sectionReader_data has a column of this type, and QTest columns and QFETCH pass their values
// through the meta type system.
Q_DECLARE_METATYPE(std::vector<double>)

namespace {

// Truncate replaces a file of the same name, so the rows of sectionReader can share "read.lmt"
// without seeing each other's text. The QFile closes when it goes out of scope, which puts the
// bytes on disk before the caller gets the path.
QString writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = TestEnvironment::root() + QLatin1Char('/') + name;
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
    return path;
}

// Lets a Python script parse the section and print it as a JSON array, a second opinion that
// shares no code with readObjectSection. A timeout of 30 seconds or a non-zero exit code logs the
// script's error output and gives an empty array, which then fails the caller's size check.
QJsonArray pythonRecords(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {TestEnvironment::sourcePath(QStringLiteral("support/object_params.py")), path});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        qWarning() << p.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
}

// Tests equality within the rounding error of six significant digits, at most 5e-6 of the value.
// For example 123.456789 written as 123.457 is off by about 2.1e-4, and the limit there is about
// 6.2e-4. The added 1e-12 gives values next to zero some absolute slack.
bool sixDigits(double a, double b)
{
    return std::abs(a - b) <= 5e-6 * std::max(std::abs(a), std::abs(b)) + 1e-12;
}

} // namespace

class tst_MatchManage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void hitAnglesTurnIntoCanvasAngles_data();
    void hitAnglesTurnIntoCanvasAngles();
    void objectIsPlacedTurnedAboutTheHit();
    void writtenSectionIsReadByAnIndependentReader();
    void sectionReader_data();
    void sectionReader();
    void damagedSectionNeverCrashes();
    void conveyorCycleDrivesTheBoard();
    void planeFillStartsMarkingAfterAKqDTransfer_data();
    void planeFillStartsMarkingAfterAKqDTransfer();
    void lightRelaysReachTheBoard();
    void startWithoutCommandLinkStopsMatching();

private:
    bool trainVisionWindow();
    QList<QByteArray> sentSince(int from) const;

    // Its lines list keeps growing over the whole run, so tests remember an index into it and look
    // at what comes after.
    SimulatedBoardLink m_link;
    MainWindow *m_vision = nullptr;
    MarkTipDialog *m_tip = nullptr;
    MatchManage *m_manage = nullptr;
    // Filled by the three handlers installed in initTestCase. Tests that count messages clear it
    // just before the step they are about.
    QStringList m_messages;
};

// The canvas angle is the negated hit angle brought into the range above -180 up to and including
// 180. So 270 becomes -270 and then 90, -725 becomes 725 and then 5 after two full turns, and both
// 180 and -180 end at 180. A value that is not finite becomes 0.
void tst_MatchManage::hitAnglesTurnIntoCanvasAngles_data()
{
    QTest::addColumn<double>("hit");
    QTest::addColumn<double>("canvas");
    QTest::newRow("180") << 180.0 << 180.0;
    QTest::newRow("-90") << -90.0 << 90.0;
    QTest::newRow("270") << 270.0 << 90.0;
    QTest::newRow("-180") << -180.0 << 180.0;
    QTest::newRow("30") << 30.0 << -30.0;
    QTest::newRow("-725") << -725.0 << 5.0;
    QTest::newRow("not finite") << double(NAN) << 0.0;
}

void tst_MatchManage::hitAnglesTurnIntoCanvasAngles()
{
    QFETCH(double, hit);
    QTEST(MatchManage::convertAngle(hit), "canvas");
}

// getPointB turns the offset (Dx, Dy) by the canvas angle and adds it to the hit. With hit (3, 4),
// 90 degrees and offset (10, 0) the offset turns into (0, 10), giving (3, 14). With hit (1, 1) and
// 180 degrees the offset (3, -4) turns into (-3, 4), giving (-2, 5).
void tst_MatchManage::objectIsPlacedTurnedAboutTheHit()
{
    ObjectParams r;
    r.Dx = 10;
    QPointF b = MatchManage::getPointB(QPointF(3, 4), 90, r);
    // A tolerance is needed because the cosine of 90 degrees does not come out as exactly 0 in
    // double arithmetic.
    QVERIFY(std::abs(b.x() - 3) < 1e-12);
    QVERIFY(std::abs(b.y() - 14) < 1e-12);
    r.Dx = 3;
    r.Dy = -4;
    b = MatchManage::getPointB(QPointF(0, 0), 0, r);
    QCOMPARE(b, QPointF(3, -4));
    b = MatchManage::getPointB(QPointF(1, 1), 180, r);
    QVERIFY(std::abs(b.x() + 2) < 1e-12 && std::abs(b.y() - 5) < 1e-12);
}

void tst_MatchManage::writtenSectionIsReadByAnIndependentReader()
{
    const QString path = writeFile(QStringLiteral("written.lmt"), "[Parameters]\nMatchScore=85\n");
    std::vector<ObjectParams> records(2);
    // The numbers exercise the six-digit text form: one needs rounding, one is tiny (1e-7), one is
    // a long fraction near 666666.67, and there are negative values as well.
    records[0] = {-12.5, 3.25, 123.456789, -7.0, 0, 0, 45.0};
    records[1] = {-12.5, 3.25, 1e-7, 2.0e6 / 3.0, 0, 0, -0.333333333};
    // L and Alpha are the polar form of Dx and Dy, with Alpha in radians. They are derived here so
    // that a record does not contradict itself when a reader uses one form or the other.
    for (ObjectParams &r : records) {
        r.L = std::hypot(r.Dx, r.Dy);
        r.Alpha = std::atan2(r.Dy, r.Dx);
    }
    QVERIFY(MatchManage::appendObjectSection(path, records));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // The section is appended: the parameters already in the file stay in front, untouched, and
    // Count comes before the records.
    QVERIFY(text.startsWith("[Parameters]\nMatchScore=85\n[ObjectParams]\nCount=2\nObject_0_CenterX=-12.5\n"));
    QVERIFY(text.contains("Object_0_Dx=123.457\n"));
    QVERIFY(text.endsWith("\n\n"));

    const QJsonArray py = pythonRecords(path);
    QCOMPARE(py.size(), 2);
    std::vector<ObjectParams> back;
    QVERIFY(MatchManage::readObjectSection(path, &back));
    QCOMPARE(back.size(), size_t(2));
    for (int i = 0; i < 2; ++i) {
        const QJsonObject o = py[i].toObject();
        const ObjectParams &r = records[size_t(i)];
        const double mine[] = {r.CenterX, r.CenterY, r.Dx, r.Dy, r.L, r.Alpha, r.Angle};
        const double ours[] = {back[size_t(i)].CenterX, back[size_t(i)].CenterY, back[size_t(i)].Dx, back[size_t(i)].Dy,
                               back[size_t(i)].L, back[size_t(i)].Alpha, back[size_t(i)].Angle};
        const char *names[] = {"CenterX", "CenterY", "Dx", "Dy", "L", "Alpha", "Angle"};
        for (int k = 0; k < 7; ++k) {
            // The file holds rounded text, so its values match the originals to six digits only.
            QVERIFY2(sixDigits(o.value(QLatin1String(names[k])).toDouble(), mine[k]), names[k]);
            // Both readers parse the same text, so here no rounding allowance is given beyond what
            // QCOMPARE grants doubles.
            QCOMPARE(ours[k], o.value(QLatin1String(names[k])).toDouble());
        }
    }
}

// Rows fix how the reader treats headers and counts. Count caps the records even when the text has
// more, the section name is case-sensitive, and a count of -3 still yields one record.
void tst_MatchManage::sectionReader_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<std::vector<double>>("first"); // Dx, Dy, L, Angle of record 0
    const QByteArray two = "Object_0_L=5\nObject_0_Dx=3\nObject_0_Dy=4\nObject_0_Angle=10\n"
                           "Object_1_L=1\nObject_1_Dx=1\nObject_1_Dy=0\n";
    QTest::newRow("count 2") << "[ObjectParams]\nCount=2\n" + two << 2 << std::vector<double>{3, 4, 5, 10};
    QTest::newRow("count 1") << "[ObjectParams]\nCount=1\n" + two << 1 << std::vector<double>{3, 4, 5, 10};
    // Without Dx and Dy the offset is worked out from the polar form: length 2 at a quarter turn
    // gives (0, 2).
    QTest::newRow("only L and Alpha") << QByteArray("[ObjectParams]\nCount=1\nObject_0_L=2\nObject_0_Alpha=1.5707963267948966\n")
                                      << 1 << std::vector<double>{0, 2, 2, 0};
    QTest::newRow("other letter case") << "[objectparams]\nCount=2\n" + two << 0 << std::vector<double>{};
    QTest::newRow("negative count") << "[ObjectParams]\nCount=-3\n" + two << 1 << std::vector<double>{3, 4, 5, 10};
    // The L=9 under [Other] is ignored and the line without '=' sets nothing. The last line gives
    // L=5, and with no Alpha the direction is 0, so Dx becomes 5 and Dy 0.
    QTest::newRow("outside the section, two '=', no '='")
        << QByteArray("[Other]\nObject_0_L=9\n[ObjectParams]\nCount=1\nObject_0_L=5=6\nObject_0_Dx\nObject_0_L=5\n") << 1
        << std::vector<double>{5, 0, 5, 0};
    // A second [ObjectParams] header starts over: the L=7 read before it is replaced, and the
    // count goes from 1 to 2.
    QTest::newRow("last section wins") << "[ObjectParams]\nCount=1\nObject_0_L=7\n[ObjectParams]\nCount=2\n" + two << 2
                                       << std::vector<double>{3, 4, 5, 10};
}

void tst_MatchManage::sectionReader()
{
    QFETCH(QByteArray, text);
    QFETCH(int, count);
    QFETCH(std::vector<double>, first);
    std::vector<ObjectParams> records;
    // The call returns true for a readable file even if no record is found, as in the "other
    // letter case" row; the number of records tells the difference.
    QVERIFY(MatchManage::readObjectSection(writeFile(QStringLiteral("read.lmt"), text), &records));
    QCOMPARE(int(records.size()), count);
    if (count > 0) {
        // Dx and Dy can be the result of a sine or cosine: 2·cos(π/2) is about 1e-16 and not 0,
        // which an exact comparison would reject.
        QVERIFY(std::abs(records[0].Dx - first[0]) < 1e-9);
        QVERIFY(std::abs(records[0].Dy - first[1]) < 1e-9);
        QCOMPARE(records[0].L, first[2]);
        QCOMPARE(records[0].Angle, first[3]);
    }
}

// Feeds counts and indexes too large for 64 bits, "nan", an overflowing 1e999, empty and unknown
// keys and broken headers. The file still reads as true.
void tst_MatchManage::damagedSectionNeverCrashes()
{
    std::vector<ObjectParams> records;
    const QByteArray damaged = "[ObjectParams]\nCount=99999999999999999999\nObject_99999999999999999999_L=abc\n"
                               "Object_1_Dx=nan\nObject_1_Dy=1e999\nObject__L=3\nObject_2_Unknown=5\n[\n[]\nCount=x\n"
                               "Object_3_L=4\n";
    QVERIFY(MatchManage::readObjectSection(writeFile(QStringLiteral("damaged.lmt"), damaged), &records));
    // The highest index of usable size is 3, so four records are the limit. The huge Count must
    // not decide how much is allocated.
    QVERIFY(records.size() <= 4);
    for (const ObjectParams &r : records)
        QVERIFY(std::isfinite(r.L) && std::isfinite(r.Dx) && std::isfinite(r.Dy));
    // A file that cannot be opened is the case that returns false.
    QVERIFY(!MatchManage::readObjectSection(TestEnvironment::root() + "/missing.lmt", &records));
}

// Order matters: the core, undo stack, settings and tip dialog are registered before MainWindow
// and MatchManage are built, so anything they look up by name is in place. MatchManage comes last
// because it works with the window.
void tst_MatchManage::initTestCase()
{
    TestEnvironment::prepare();
    m_link.registerServices(this);
    m_link.core->CreateGraphicsView();
    auto *stack = new QUndoStack(this);
    m_link.core->setUndoStack(stack);
    ServiceManage::Register(stack, QStringLiteral("QUndoStack"));
    ServiceManage::Register(new ConfigSettings(TestEnvironment::root() + QStringLiteral("/SystemSeting.ini"), this),
                            QStringLiteral("ConfigSettings"));
    m_tip = new MarkTipDialog(nullptr, true, QStringLiteral("标刻中"));
    ServiceManage::Register(m_tip, QStringLiteral("MarkTipDialog"));
    // The handlers collect the texts in m_messages, where a real message box would wait for a
    // click and stall the run.
    MainWindow::setPromptHandler([this](const QString &t) { m_messages << t; });
    MainWindow::setMessageHandler([this](int, const QString &, const QString &t) { m_messages << t; });
    // Reports the camera as open, so a cycle can start on a machine without one.
    MainWindow::setCameraOpenCheck([] { return true; });
    MatchManage::setMessageHandler([this](int, const QString &, const QString &t) { m_messages << t; });
    m_vision = new MainWindow;
    ServiceManage::Register(m_vision, QStringLiteral("MainWindow"));
    m_manage = new MatchManage;
}

// The manager goes before the window, whose signals it reacts to.
void tst_MatchManage::cleanupTestCase()
{
    delete m_manage;
    delete m_vision;
    delete m_tip;
    m_link.disconnect();
}

// Lines equal to "?" and lines starting with "$LI=" are left out, so a test can compare the rest
// as a complete, ordered list. The argument is an earlier value of m_link.lines.size(); if nothing
// came since, the result is empty.
QList<QByteArray> tst_MatchManage::sentSince(int from) const
{
    QList<QByteArray> out;
    for (int i = from; i < m_link.lines.size(); ++i) {
        const QByteArray &line = m_link.lines[i];
        if (line != "?" && !line.startsWith("$LI="))
            out << line;
    }
    return out;
}

// Trains the vision window from a template file, as an operator who loads one does.
bool tst_MatchManage::trainVisionWindow()
{
    // A plain rectangle looks the same after half a turn; the circle in one corner and the slanted
    // line make its orientation unambiguous. The region in the file, 80 by 60 at (90, 70), leaves
    // 10 pixels around the 60 by 40 rectangle.
    cv::Mat source(240, 320, CV_8UC3, cv::Scalar::all(40));
    cv::rectangle(source, cv::Rect(100, 80, 60, 40), cv::Scalar::all(220), cv::FILLED);
    cv::circle(source, cv::Point(115, 95), 8, cv::Scalar::all(10), cv::FILLED);
    cv::line(source, cv::Point(130, 110), cv::Point(158, 84), cv::Scalar::all(90), 3);
    std::vector<uchar> png;
    cv::imencode(".png", source, png);
    const QByteArray bytes(reinterpret_cast<const char *>(png.data()), qsizetype(png.size()));
    // Size is the number of PNG bytes before base64 encoding, not the length of the Data text.
    const QString path = writeFile(QStringLiteral("cycle.lmt"),
                                   "[Parameters]\nMatchMethod=0\nMatchNumber=20\nMatchScore=80\n[ROI]\nType=0\nX=90\n"
                                   "Y=70\nWidth=80\nHeight=60\n[SourceImage]\nFormat=PNG\nSize="
                                       + QByteArray::number(bytes.size()) + "\nData=" + bytes.toBase64() + "\n");
    if (!m_vision->readTemplateFile(path))
        return false;
    // The slot is called by name. Caller and window live in the same thread, so it has run by the
    // time isTrained is asked.
    QMetaObject::invokeMethod(m_vision, "on_trainModel_clicked");
    return m_vision->isTrained();
}

// Follows one batch cycle in order: teach the object's offset, start, report a match, finish the
// data transfer, finish marking, let the belt move and stop. Then it covers stopping by the dialog
// and a refused batch.
void tst_MatchManage::conveyorCycleDrivesTheBoard()
{
    QVERIFY(m_link.connect());
    QVERIFY(trainVisionWindow());
    RedMesure_Scale = 3.0;
    QPainterPath square;
    square.addRect(0, 0, 100, 100);
    QGraphicsItem *shape = m_link.core->addScenePathItem(square, true);
    QVERIFY(shape);
    const s_itemPropety placed = m_link.core->getItemPropety(shape);
    // The template was trained at (-5, 2) mm; the object lies at its own place on the canvas.
    m_manage->onReceiveModelPos(MatchResult{0.0, -5.0, 2.0});
    QCOMPARE(m_manage->itemParams().size(), size_t(1));
    // Dx is the object's position minus the hit's, so a hit at x = -5 gives placed.x + 5.
    QCOMPARE(m_manage->itemParams()[0].Dx, placed.x + 5.0);

    mode = QStringLiteral("批量打标");
    StepDistance = 25.0;
    const int start = int(m_link.lines.size());
    m_manage->onReceiveStartMark();
    QVERIFY(m_manage->dynamicSymbol());
    QVERIFY(m_tip->isVisible());
    QVERIFY(m_link.settle());
    QCOMPARE(sentSince(start), QList<QByteArray>{"$VO=1"});
    QCOMPARE(m_vision->matchThread()->pipelineStatus(), MotorIdle);

    // The window reports one new part, turned by -90 degrees (90 on the canvas).
    QSignalSpy generated(m_link.core, &Gravcore::genMDataFinish);
    // The second result has an angle that is not a number and is skipped, so two results make one
    // copy.
    emit m_vision->SendMatchResult({MatchResult{-90.0, 10.0, 20.0}, MatchResult{NAN, 1.0, 1.0}});
    QCOMPARE(m_manage->copyItems().size(), 1);
    const s_itemPropety copy = m_link.core->getItemPropety(m_manage->copyItems().first());
    const QPointF expected = MatchManage::getPointB(QPointF(10, 20), 90.0, m_manage->itemParams()[0]);
    QVERIFY2(std::abs(copy.x - expected.x()) < 1e-6 && std::abs(copy.y - expected.y()) < 1e-6,
             qPrintable(QStringLiteral("%1,%2").arg(copy.x).arg(copy.y)));
    // Marking data is generated asynchronously, so the end of the transfer is reported to the
    // manager after this signal.
    QVERIFY(generated.wait(10000));

    int mark = int(m_link.lines.size());
    emit m_link.net->sendFinish(2);
    QVERIFY(m_link.settle());
    QCOMPARE(sentSince(mark), (QList<QByteArray>{"$VO=0", "$SM"}));

    mark = int(m_link.lines.size());
    emit m_link.net->readTelnet(QStringLiteral("<Finish|MPos:0,0,0>"));
    QVERIFY(m_link.settle());
    // Just the first line is compared here, because the belt may already have stopped and "$VO=1"
    // may have followed. The last number is the StepDistance of 25.
    QCOMPARE(sentSince(mark).value(0), QByteArray("$RS=3,0,25"));

    // The simulated belt stops by itself and the board reports it.
    QTRY_COMPARE_WITH_TIMEOUT(m_vision->matchThread()->pipelineStatus(), MotorIdle, 5000);
    QVERIFY(m_link.settle());
    QCOMPARE(sentSince(mark), (QList<QByteArray>{"$RS=3,0,25", "$VO=1"}));

    // Closing the tip dialog stops the cycle; late board replies change nothing.
    mark = int(m_link.lines.size());
    emit m_tip->confirmBtnClicked();
    emit m_link.net->readTelnet(QStringLiteral("IRQ:1"));
    emit m_link.net->readTelnet(QStringLiteral("Finish"));
    emit m_link.net->sendFinish(2);
    QVERIFY(m_link.settle());
    QCOMPARE(sentSince(mark), QList<QByteArray>{"$VO=0"});
    QVERIFY(!m_manage->dynamicSymbol());
    QCOMPARE(m_vision->matchThread()->pipelineStatus(), MotorPaused);
    QVERIFY(m_manage->copyItems().isEmpty());

    // A canvas with more objects than records: the batch is refused, nothing is generated.
    QGraphicsItem *second = m_link.core->addScenePathItem(square.translated(300, 0), true);
    // The manager still holds the single record taught above, while the canvas now has two
    // objects. Messages are cleared after the start so that the refusal alone is counted.
    m_manage->onReceiveStartMark();
    m_messages.clear();
    QVERIFY(m_link.settle());
    mark = int(m_link.lines.size());
    emit m_vision->SendMatchResult({MatchResult{0.0, 10.0, 20.0}});
    QVERIFY(m_manage->copyItems().isEmpty());
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(!m_manage->dynamicSymbol());
    QVERIFY(m_link.settle());
    QCOMPARE(sentSince(mark), QList<QByteArray>{"$VO=0"});
    // The first batch already left one emission in the spy. A further one within 300 ms would make
    // wait return true and raise the count to 2, failing both halves.
    QVERIFY(!generated.wait(300) || generated.count() == 1);
    // Shapes left on the canvas would count as extra objects against the records taught in a later
    // test.
    delete second;
    delete shape;
    mode = QStringLiteral("平面标刻");
}

// A finished transfer of type 2 starts marking from here only while autoSend is off; with it on,
// or with type 0, no command is expected.
void tst_MatchManage::planeFillStartsMarkingAfterAKqDTransfer_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("autoSendOn");
    QTest::addColumn<bool>("marks");
    QTest::newRow("KQ-D data") << 2 << false << true;
    QTest::newRow("KQ-D data, sent automatically") << 2 << true << false;
    QTest::newRow("KQ-L data") << 0 << false << false;
}

void tst_MatchManage::planeFillStartsMarkingAfterAKqDTransfer()
{
    QFETCH(int, type);
    QFETCH(bool, autoSendOn);
    QFETCH(bool, marks);
    QVERIFY(m_link.connect());
    mode = QStringLiteral("平面标刻");
    autoSend = autoSendOn;
    QPainterPath square;
    square.addRect(0, 0, 50, 50);
    QGraphicsItem *shape = m_link.core->addScenePathItem(square, true);
    m_manage->onReceiveModelPos(MatchResult{0.0, 0.0, 0.0});
    QSignalSpy generated(m_link.core, &Gravcore::genMDataFinish);
    emit m_vision->SendMatchResult({MatchResult{0.0, 1.0, 2.0}, MatchResult{45.0, -3.0, 4.0}});
    QCOMPARE(m_manage->copyItems().size(), 2);
    QVERIFY(m_manage->planeFill());
    QVERIFY(generated.wait(10000));
    // Settled before the index is taken, so commands from generating the copies are not mistaken
    // for a reaction to sendFinish.
    QVERIFY(m_link.settle());
    const int mark = int(m_link.lines.size());
    emit m_link.net->sendFinish(type);
    QVERIFY(m_link.settle());
    QCOMPARE(sentSince(mark), marks ? QList<QByteArray>{"$SM"} : QList<QByteArray>{});
    // The board's finish reply ends the plane fill whether or not "$SM" was sent, so all rows
    // leave the manager ready for the next.
    emit m_link.net->readTelnet(QStringLiteral("<Finish|MPos:0,0,0>"));
    QVERIFY(!m_manage->planeFill());
    autoSend = false;
    delete shape;
}

// Four window signals must each arrive as one board command, in the order emitted. The enable
// signal works on the stored "$LT00" value: 6 becomes 7, its lowest bit set and the others kept.
void tst_MatchManage::lightRelaysReachTheBoard()
{
    QVERIFY(m_link.connect());
    CommonApi::GlobaDevParam[QStringLiteral("$LT00")] = QStringLiteral("6");
    QVERIFY(m_link.settle());
    const int mark = int(m_link.lines.size());
    emit m_vision->SendEnableLight(true);
    emit m_vision->SendFlipLight(120);
    emit m_vision->SendOpenLight(false);
    emit m_vision->SendFocusSignal();
    QVERIFY(m_link.settle());
    QCOMPARE(sentSince(mark), (QList<QByteArray>{"$LT00=7", "$LT01=120", "$VL=0", "$FA"}));
    // The new value is also stored back, so the next change starts from 7 and not from 6.
    QCOMPARE(CommonApi::GlobaDevParam.value(QStringLiteral("$LT00")).toString(), QStringLiteral("7"));
}

void tst_MatchManage::startWithoutCommandLinkStopsMatching()
{
    // A start refused for a missing link left the matching running and the cycle flag set.
    m_link.disconnect();
    // Trains only if no earlier test did, which lets this function run on its own as well.
    QVERIFY(m_vision->isTrained() || trainVisionWindow());
    RedMesure_Scale = 3.0;
    mode = QStringLiteral("批量打标");
    m_messages.clear();
    m_manage->onReceiveStartMark();
    QCOMPARE(m_messages, QStringList{QStringLiteral("激光器未连接，请检查后重试!")});
    QVERIFY(!m_manage->dynamicSymbol());
    // The refusal must also end the matching, otherwise the window would go on reporting parts to
    // a manager whose cycle is off.
    QVERIFY(!m_vision->matchThread()->isRunning());
    mode = QStringLiteral("平面标刻");
}

VARNEX_TEST_MAIN(tst_MatchManage)
#include "tst_matchmanage.moc"
