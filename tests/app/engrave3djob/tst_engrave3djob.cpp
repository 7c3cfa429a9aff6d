/*
 * Qt Test suite that drives a fresh Engrave3DJob in each test at three depths: static calculations
 * against worked numbers, a generated STL box taken through slicing, shape building and mark
 * generation, and whole jobs whose data arrives at a simulated board. One Gravcore and one
 * ComNetwork live for the whole run, while init() resets the links, the global device parameters
 * and the stl3DMode flag between tests. The board tests call connectBoard() first, then make a
 * request; for marking, the test itself plays the slicer and hands in layers through
 * takeSlicingResult(). What the board receives collects in m_commands, m_transfers and m_aborts,
 * which the tests poll because it arrives through the event loop.
 */
#include "BoardSimulator.h"
#include "CommonApi.h"
#include "ConfigSettings.h"
#include "ConnectSimulatedBoard.h"
#include "DecimalInput.h"
#include "Device/ComNetwork.h"
#include "DeviceWordDecoder.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "Globals.h"
#include "Gravcore.h"
#include "ModelFileFixtures.h"
#include "ModelOpenWait.h"
#include "ServiceManage.h"
#include "TestEnvironment.h"
#include "stl3D/Engrave3DJob.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <memory>

using Dec = DeviceWordDecoder;
using Stack = Engrave3DJob::Layers;
using Family = Engrave3DJob::Family;

// The inner-engraving job: its pure rules, a model file sliced and generated, and whole jobs
// against the simulated board over the network and over pseudo-terminal USB.
class TestEngrave3DJob : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in the order declared here, calling init() and cleanup()
    // around each data row and not just around each test function.
    void initTestCase();
    void init();
    void cleanup();

    void moveTimeFollowsMotionProfile_data();
    void moveTimeFollowsMotionProfile();
    void familyIsReadFromModelText_data();
    void familyIsReadFromModelText();
    void motionValuesTakeDefaultsForZero_data();
    void motionValuesTakeDefaultsForZero();
    void layerPlanStepsInPulsesAndTimesTheMoves();
    void previewFrameFollowsViewDirection_data();
    void previewFrameFollowsViewDirection();

    void modelFileEngravesAtItsScaledSize();
    void builtShapeIsAnnouncedSelected();
    void modelPastItsCrystalIsAskedAbout_data();
    void modelPastItsCrystalIsAskedAbout();

    void previewReachesBoardAndStartsOnce_data();
    void previewReachesBoardAndStartsOnce();
    void markReachesBoardAndStartsOnce_data();
    void markReachesBoardAndStartsOnce();
    void cancelDuringSlicingSendsNothing();
    void cancelWhileTheShapeIsBuiltSendsNothing();
    void supersededSlicingResultIsDropped();
    void stopSendsOneAbortByte();
    void reconnectRetryGivesUpAfterFourTicks();
    void unusableResultsAndBoardsAreRefused_data();
    void unusableResultsAndBoardsAreRefused();
    void refusedGenerationEndsTheJobWithItsReason();

private:
    // These helpers stand outside the slots section because Qt Test would run a slot without
    // arguments as a test of its own.
    bool connectBoard(const QString &model, bool usb);
    QList<QByteArray> commands(const QByteArray &start) const;
    static Stack squares(int count);
    void setMotion(double startSpeed, double acceleration);

    // Both are children of the test object, which deletes them; they are shared by the tests, so
    // state left in them carries over unless init() clears it.
    Gravcore *m_core = nullptr;
    ComNetwork *m_net = nullptr;
    std::unique_ptr<BoardSimulator> m_board;
    std::unique_ptr<Engrave3DJob> m_job;
    // Command lines and transfer types in order of arrival, filled only after connectBoard() has
    // succeeded.
    QList<QByteArray> m_commands;
    QList<uint32_t> m_transfers;
    // Number of 0x18 bytes the board has received on its realtime channel.
    int m_aborts = 0;
};

void TestEngrave3DJob::initTestCase()
{
    // The core and the network object are registered by name before init() builds the first job
    // from the same two pointers.
    m_core = new Gravcore(this);
    m_core->CreateGraphicsView();
    ServiceManage::Register(m_core, QStringLiteral("Gravcore"));
    m_net = new ComNetwork(this);
    ServiceManage::Register(m_net, QStringLiteral("ComNetwork"));
    // The connection control sends finished preview buffers; here it is this stand-in.
    connect(m_core, &Gravcore::genPDataFinish, this, [this] {
        // The packet type is chosen when the buffer is ready, from the board connected at that
        // moment. The preview rows rely on this: a KQ-D board must receive type 7 and a KQ-L board
        // type 1.
        const bool diy = Engrave3DJob::connectedFamily() == Family::Diy;
        m_net->writeLaserBytes(diy ? FilePacketType::PreviewDiy : FilePacketType::PreviewStatic, m_core->previewResult);
    });
}

void TestEngrave3DJob::init()
{
    // The simulator goes first, then every kind of link the test before may have used. The mode is
    // set back to network because a USB row can come before a network row.
    m_board.reset();
    m_net->DestroyConnection();
    m_net->DestroyTelnet();
    m_net->disconnectSerialPorts();
    m_net->setMode(ComNetwork::MODE_NETWORK);
    CommonApi::GlobaDevParam.clear();
    CommonApi::GlobalDevInfo = dev_info();
    stl3DMode = false;
    diameter = 66.0;
    m_commands.clear();
    m_transfers.clear();
    m_aborts = 0;
    // Built last, so that the job starts on closed links and cleared globals.
    m_job = std::make_unique<Engrave3DJob>(m_core, m_net);
}

void TestEngrave3DJob::cleanup()
{
    // The job is released before the simulator, so it no longer exists when the board's end of the
    // link disappears.
    m_job.reset();
    m_board.reset();
    stl3DMode = false;
}

bool TestEngrave3DJob::connectBoard(const QString &model, bool usb)
{
    // Failure is returned as a value, so that the QVERIFY around the call ends the calling test
    // and not just this helper.
    if (!connectSimulatedBoard(m_board, m_net, model, usb))
        return false;
    const QMap<QString, QString> dump = m_board->parameters();
    for (auto it = dump.cbegin(); it != dump.cend(); ++it)
        CommonApi::GlobaDevParam.insert(it.key(), it.value());
    m_core->setGlobaDevParam(CommonApi::GlobaDevParam);
    // Comes after the board's dump has been copied, so these two values win over any the board
    // reported under the same keys.
    setMotion(0.1, 20);
    // Hooked up only now, so lines exchanged while connecting are not counted. The connections end
    // with the simulator, so the next test's board starts without them.
    connect(m_board.get(), &BoardSimulator::commandReceived, this, [this](const QByteArray &l) { m_commands << l; });
    connect(m_board.get(), &BoardSimulator::transferReceived, this,
            [this](uint32_t type, const QByteArray &) { m_transfers << type; });
    connect(m_board.get(), &BoardSimulator::realtimeReceived, this, [this](char c) {
        if (c == 0x18)
            ++m_aborts;
    });
    return true;
}

// Gives the job the motion values without which it refuses a slicing result; see the row "Z values
// not read".
void TestEngrave3DJob::setMotion(double startSpeed, double acceleration)
{
    CommonApi::GlobaDevParam[QStringLiteral("$M212")] = startSpeed;
    CommonApi::GlobaDevParam[QStringLiteral("$M213")] = acceleration;
}

QList<QByteArray> TestEngrave3DJob::commands(const QByteArray &start) const
{
    QList<QByteArray> out;
    // Matches by prefix, so a longer command that begins with the same letters is counted too.
    // Tests that need the bare command compare the whole line as well.
    for (const QByteArray &l : m_commands)
        if (l.startsWith(start))
            out << l;
    return out;
}

// count layers of a 2 mm square outline, 0.1 mm apart in Z.
Stack TestEngrave3DJob::squares(int count)
{
    // The points carry no height. The caller passes the spacing separately, with one entry fewer
    // than there are layers: squares(3) goes with {0.1f, 0.1f}.
    Stack layers;
    for (int i = 0; i < count; ++i)
        layers.append({{QPointF(0, 0), QPointF(2, 0), QPointF(2, 2), QPointF(0, 2)}});
    return layers;
}

// ---- pure rules ------------------------------------------------------------------------------------------

void TestEngrave3DJob::moveTimeFollowsMotionProfile_data()
{
    QTest::addColumn<double>("u");
    QTest::addColumn<double>("v");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    // -1 marks input for which there is no time: no distance, no acceleration, or a start speed
    // above the maximum. A tiny but real distance gives 0 instead, as the row with 1e-7 shows.
    QTest::newRow("no distance") << 0.1 << 10.0 << 20.0 << 20.0 << 0.0 << -1.0;
    QTest::newRow("no acceleration") << 0.1 << 10.0 << 0.0 << 20.0 << 1.0 << -1.0;
    QTest::newRow("start above maximum") << 12.0 << 10.0 << 20.0 << 20.0 << 1.0 << -1.0;
    QTest::newRow("below the smallest move") << 5.0 << 5.0 << 20.0 << 20.0 << 1e-7 << 0.0;
    // sqrt(2 a x) / a: the move ends while accelerating.
    QTest::newRow("ends accelerating") << 0.0 << 10.0 << 20.0 << 20.0 << 1.0 << std::sqrt(40.0) / 20;
    // 0.5 s to reach 10 over 2.5, 5 mm at 10, braking distance 2.5 fits and adds nothing.
    QTest::newRow("cruises") << 0.0 << 10.0 << 20.0 << 20.0 << 10.0 << 1.0;
    // Braking-limited: 0.5 s up to 10 over 2.5 mm leaves 3.5 mm, less than the 10 mm braking
    // distance at b = 5; the rest brakes from 10 down to sqrt(2 * 5 * 3.5).
    QTest::newRow("braking-limited") << 0.0 << 10.0 << 20.0 << 5.0 << 6.0 << 0.5 + (10 - std::sqrt(35.0)) / 5;
    // Constant speed: no acceleration phase, the braking distance 0.625 fits in 3 mm.
    QTest::newRow("start at maximum") << 5.0 << 5.0 << 20.0 << 20.0 << 3.0 << (3 - 0.625) / 5;
}

void TestEngrave3DJob::moveTimeFollowsMotionProfile()
{
    QFETCH(double, u);
    QFETCH(double, v);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, x);
    QFETCH(double, expected);
    // An absolute tolerance, because the relative comparison QCOMPARE makes for doubles is of no
    // use against an expected 0.
    QVERIFY(std::fabs(Engrave3DJob::calculate_move_time(u, v, a, b, x) - expected) < 1e-9);
}

void TestEngrave3DJob::familyIsReadFromModelText_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("family");
    QTest::newRow("static") << "KQ-L1" << int(Family::Static);
    QTest::newRow("static with LM") << "KQ-LM" << int(Family::Static);
    QTest::newRow("diy") << "KQ-Dx" << int(Family::Diy);
    // The static name stands at the end of this text and still wins, so the names are looked for
    // anywhere in the text and not only at its start.
    QTest::newRow("both names: static first") << "KQ-D/KQ-L" << int(Family::Static);
    QTest::newRow("case matters") << "kq-l" << int(Family::None);
    QTest::newRow("not connected") << "未连接" << int(Family::None);
}

void TestEngrave3DJob::familyIsReadFromModelText()
{
    QFETCH(QString, model);
    QFETCH(int, family);
    QCOMPARE(int(Engrave3DJob::family(model)), family);
}

void TestEngrave3DJob::motionValuesTakeDefaultsForZero_data()
{
    QTest::addColumn<QVariantMap>("params");
    QTest::addColumn<bool>("known");
    QTest::addColumn<double>("startSpeed");
    QTest::addColumn<double>("acceleration");
    QTest::addColumn<double>("pulseTravel");
    // With no parameters the defaults apply and known stays false; in the next row $M213 alone is
    // enough to make it true, while the start speed keeps its default of 0.1.
    QTest::newRow("nothing read") << QVariantMap() << false << 0.1 << 20.0 << 5.0 / 51200;
    QTest::newRow("only acceleration") << QVariantMap{{"$M213", 30}} << true << 0.1 << 30.0 << 5.0 / 51200;
    // Travel per pulse is $M201 / $M207, here 4 / 1000 = 0.004 mm; without them it is 5 / 51200.
    QTest::newRow("board values") << QVariantMap{{"$M212", 0.5}, {"$M213", 40}, {"$M201", 4}, {"$M207", 1000}}
                                  << true << 0.5 << 40.0 << 0.004;
}

void TestEngrave3DJob::motionValuesTakeDefaultsForZero()
{
    QFETCH(QVariantMap, params);
    QFETCH(bool, known);
    QFETCH(double, startSpeed);
    QFETCH(double, acceleration);
    QFETCH(double, pulseTravel);
    // init() has emptied the global map, so it holds just this row's values when fromDevice()
    // reads it.
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        CommonApi::GlobaDevParam.insert(it.key(), it.value());
    const Engrave3DJob::Motion m = Engrave3DJob::Motion::fromDevice();
    QCOMPARE(m.known, known);
    QCOMPARE(m.startSpeed, startSpeed);
    QCOMPARE(m.acceleration, acceleration);
    QCOMPARE(m.maxSpeed, 10.0);
    QCOMPARE(m.pulseTravel(), pulseTravel);
}

void TestEngrave3DJob::layerPlanStepsInPulsesAndTimesTheMoves()
{
    const Engrave3DJob::Motion m;
    const Engrave3DJob::LayerPlan plan = Engrave3DJob::planLayers(0.1f, {0.1f, 0.2f}, m);
    QCOMPARE(plan.steps.size(), 2);
    // One pulse moves 5 / 51200 mm, so 0.1 mm is 0.1 * 51200 / 5 = 1024 pulses and 0.2 mm is 2048.
    // The tolerance is there because 0.1f is not exactly 0.1.
    QVERIFY(std::fabs(plan.steps[0] - 1024) < 1e-3);
    QVERIFY(std::fabs(plan.steps[1] - 2048) < 1e-3);
    QCOMPARE(plan.stepPulses, 1024);
    QVERIFY(std::fabs(plan.totalDistance - 0.3) < 1e-6);
    auto t = [](double x) { return Engrave3DJob::calculate_move_time(0.1, 10, 20, 20, x); };
    // Each rise is a move of its own that starts and stops, so the times are added. The descent is
    // one move over the whole 0.3 mm, which is why its time is taken from the summed distance.
    QVERIFY(std::fabs(plan.riseTime - (t(0.1f) + t(0.2f))) < 1e-9);
    QVERIFY(std::fabs(plan.descentTime - t(double(0.1f) + double(0.2f))) < 1e-9);
    QCOMPARE(plan.estimate(), plan.riseTime + plan.descentTime);

    // Without spaces the estimate must be 0, although calculate_move_time() answers -1 for a
    // distance of 0; that -1 must not leak into the total.
    const Engrave3DJob::LayerPlan none = Engrave3DJob::planLayers(0.1f, {}, m);
    QCOMPARE(none.estimate(), 0.0);
}

void TestEngrave3DJob::previewFrameFollowsViewDirection_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QPointF>("shift");
    // Extent 10 x 20 x 30 mm at scale 2, offset (1, 2, 3).
    QTest::newRow("front/back") << 1 << QRectF(1, -3, 1000, 3000) << QPointF(1, -3);
    QTest::newRow("left/right") << 2 << QRectF(3, -2, 3000, 2000) << QPointF(3, -2);
    QTest::newRow("top/bottom") << 3 << QRectF(1, -2, 1000, 2000) << QPointF(1, -2);
    QTest::newRow("unknown is top") << 0 << QRectF(1, -2, 1000, 2000) << QPointF(1, -2);
}

void TestEngrave3DJob::previewFrameFollowsViewDirection()
{
    QFETCH(int, direction);
    QFETCH(QRectF, rect);
    QFETCH(QPointF, shift);
    const auto f = Engrave3DJob::previewFrame(QVector3D(10, 20, 30), QVector3D(1, 2, 3), direction, 2.0);
    QCOMPARE(f.rect, rect);
    QCOMPARE(f.shift, shift);
}

// ---- a model file, sliced and generated --------------------------------------------------------------------

// The shape came in selected without a word: the object list kept another row highlighted.
void TestEngrave3DJob::builtShapeIsAnnouncedSelected()
{
    // Two layers, the second with a contour of a single point, and therefore one space between
    // them.
    const Stack layers{{{QPointF(0, 0), QPointF(2, 1)}}, {{QPointF(1, 1)}}};
    // Both spies must exist before buildShape(): the signals are checked straight after the call,
    // without a turn of the event loop.
    QSignalSpy announced(m_core, &Gravcore::itemSelected);
    QSignalSpy placed(m_job.get(), &Engrave3DJob::shapePlaced);
    Engrave3DJob::Controls c;
    c.skewX = 3.5;
    QGraphicsItem *item = m_job->buildShape(layers, 0.1f, {0.1f}, c, Engrave3DJob::Motion());
    QVERIFY(item);
    QVERIFY(announced.size() >= 1);
    // Put where the page's offsets say, over the other shapes: the operator is told so.
    QCOMPARE(placed.size(), 1);
    QVERIFY(placed.first().first().toString().contains(DecimalInput::display(3.5, 2)));
    const auto selected = m_core->selectedItems();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.firstKey(), item);
}

void TestEngrave3DJob::modelPastItsCrystalIsAskedAbout_data()
{
    QTest::addColumn<QVector3D>("model");
    QTest::addColumn<QVector3D>("crystal");
    QTest::addColumn<bool>("past");
    // 30 x 30 x 18 is 20 x 20 x 12 times 1.5. Equal sizes count as fitting, so the comparison must
    // not be "greater or equal".
    QTest::newRow("scaled 1.5 in 20 x 20 x 12") << QVector3D(30, 30, 18) << QVector3D(20, 20, 12) << true;
    QTest::newRow("just fits") << QVector3D(20, 20, 12) << QVector3D(20, 20, 12) << false;
    // 20.004 reads 20.00 at two decimals, so the operator would see no difference and is not
    // asked; 20.02, in the last row, is asked about.
    QTest::newRow("within what the boxes show") << QVector3D(20.004f, 10, 5) << QVector3D(20, 20, 12) << false;
    QTest::newRow("too deep only") << QVector3D(10, 10, 12.5f) << QVector3D(20, 20, 12) << true;
    QTest::newRow("too wide only") << QVector3D(20.02f, 10, 5) << QVector3D(20, 20, 12) << true;
}

// A model scaled past its crystal was marked without a word (a 202 MB job).
void TestEngrave3DJob::modelPastItsCrystalIsAskedAbout()
{
    QFETCH(QVector3D, model);
    QFETCH(QVector3D, crystal);
    QFETCH(bool, past);
    QCOMPARE(Engrave3DJob::exceedsCrystal(model, crystal), past);
    if (past) {
        // The question has to show both depths at two decimals, even where it is the width that
        // does not fit.
        const QString asked = Engrave3DJob::crystalQuestion(model, crystal);
        QVERIFY2(asked.contains(DecimalInput::display(model.z(), 2)) && asked.contains(DecimalInput::display(crystal.z(), 2)),
                 qPrintable(asked));
    }
}

void TestEngrave3DJob::modelFileEngravesAtItsScaledSize()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("block.stl"));
    // The box is 4 x 3 x 1 mm, three different sides, so that a mixed-up axis shows in the result.
    QVERIFY(ModelFileFixtures::writeFile(
        path, ModelFileFixtures::binaryStl(ModelFileFixtures::boxTriangles({0, 0, 0}, {4, 3, 1}))));
    Domain view;
    // A QVERIFY inside the lambda leaves only the lambda; the outer one on the result of
    // modelShown() is what ends the test.
    QVERIFY(modelShown(&view, [&] { QVERIFY(view.open3DFile(path)); }));
    const double scale = 2.0;
    // The scale goes to the view and also into the controls. The layers come back already scaled,
    // so buildShape() must not apply it a second time.
    view.uniformScale(float(scale));
    Engrave3DJob::Controls c;
    c.scale = scale;
    c.untexturedDensity = 40;
    c.refractive = 1.5;
    Stack layers;
    float stride = 0;
    QList<float> spaces;
    bool answered = false;
    // The slices arrive later through the event loop, so the receiver is connected before
    // engrave() is called, and the arguments are copied because they are references.
    connect(&view, &Domain::sendAllContours, this, [&](const Stack &l, float s, const QList<float> &sp) {
        layers = l;
        stride = s;
        spaces = sp;
        answered = true;
    });
    view.engrave(Engrave3DJob::engraveRequest(c));
    QTRY_VERIFY_WITH_TIMEOUT(answered, 60000);
    QVERIFY(layers.size() >= 2);
    // A space lies between two neighbouring layers, so there is always one fewer than layers.
    QCOMPARE(spaces.size(), layers.size() - 1);

    QMap<QString, QVariant> dev{{"$130", 100}, {"$CF07", 1}, {"$CF08", 1}, {"$L101", 5000}, {"$L105", 100}};
    m_core->setGlobaDevParam(dev);
    // The same motion values go into the shape and into the expected pulse count further down; the
    // two must not differ.
    const Engrave3DJob::Motion motion;
    QGraphicsItem *item = m_job->buildShape(layers, stride, spaces, c, motion);
    QVERIFY(item);
    // Created before generation starts, so that the finish signal cannot be missed.
    QSignalSpy done(m_core, &Gravcore::genMDataFinish);
    m_core->genMarkData(s_genDataParam(), {item}, false);
    QVERIFY(done.wait(60000));
    const QByteArray buffer = m_core->markResult;
    QVERIFY(buffer.size() > 10240);
    QList<quint64> words;
    // The 64-bit little-endian words begin at byte 10240. The bound at + 8 <= size keeps the loop
    // from reading past the end if the last word is incomplete.
    for (qsizetype at = 10240; at + 8 <= buffer.size(); at += 8)
        words.append(qFromLittleEndian<quint64>(buffer.constData() + at));
    const QList<Dec::Entry> entries = Dec::decode(words);

    qsizetype points = 0;
    for (const auto &layer : layers)
        for (const auto &contour : layer)
            points += contour.size();
    const QList<Dec::Entry> dots = Dec::ofKind(entries, Dec::Kind::Dot);
    QVERIFY(!dots.isEmpty());
    // Points may be dropped but none may be added. The lower limit is written in integers: of 100
    // points at least 90 must come out as dots.
    QVERIFY(dots.size() <= points);
    QVERIFY2(dots.size() * 10 >= points * 9, "most points are far apart from their neighbours");

    // The result is already scaled: the dots span the scaled block, not the scale squared.
    Dec::Geometry g;
    g.fieldSize = 100;
    // The starting values lie far outside the field, so the first dot replaces all four.
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const Dec::Entry &d : dots) {
        const QPointF mm = Dec::toMillimetres(QPointF(d.x, d.y), g);
        minX = qMin(minX, mm.x());
        maxX = qMax(maxX, mm.x());
        minY = qMin(minY, mm.y());
        maxY = qMax(maxY, mm.y());
    }
    // One step of the 16-bit coordinate is 100 / 65535, about 0.0015 mm. Together with 0.5 mm for
    // thickening this is far less than the error of a doubly applied scale.
    const double unit = 100.0 / 65535, thickening = 0.5;
    const double w = maxX - minX, h = maxY - minY;
    // At scale 2 the sides are 8 and 6 mm. Scaling twice would give 16 and 12, which fits none of
    // the accepted pairs below.
    const double sx = 4 * scale, sy = 3 * scale;
    // The slicing plane follows the view: either horizontal side may be X.
    const bool matches = (std::fabs(w - sx) <= unit + thickening && std::fabs(h - sy) <= unit + thickening)
        || (std::fabs(w - sy) <= unit + thickening && std::fabs(h - sx) <= unit + thickening)
        || (std::fabs(w - sx) <= unit + thickening && std::fabs(h - 1 * scale) <= unit + thickening)
        || (std::fabs(h - sx) <= unit + thickening && std::fabs(w - 1 * scale) <= unit + thickening);
    QVERIFY2(matches, qPrintable(QStringLiteral("dots span %1 x %2 mm").arg(w).arg(h)));

    // Z steps: each layer distance in pulses times the refractive index.
    qint64 stepSum = 0, back = -1;
    for (const Dec::Entry &z : Dec::ofKind(entries, Dec::Kind::ZStep)) {
        // Bit 31 marks the move back and the lower 31 bits hold the pulses. The steps between
        // layers are added up; the return is kept by itself.
        if ((z.payload >> 31) & 1)
            back = qint64(z.payload & 0x7FFFFFFF);
        else
            stepSum += qint64(z.payload & 0x7FFFFFFF);
    }
    double expected = 0;
    for (const float e : spaces)
        expected += double(e) / motion.pulseTravel();
    // With the default motion a space of 0.1 mm is 1024 pulses, and 1536 after the factor of 1.5
    // set in the controls.
    expected *= 1.5;
    // Each step is rounded to whole pulses and may be off by half a pulse, so the allowance grows
    // with the number of spaces.
    QVERIFY2(std::fabs(double(stepSum) - expected) <= spaces.size() * 0.5 + 1e-6,
             qPrintable(QStringLiteral("%1 vs %2").arg(stepSum).arg(expected)));
    // The return may be off by only half a pulse in total, so it has to be rounded once from the
    // full distance and not summed from rounded steps.
    QVERIFY(std::fabs(double(back) - expected) <= 0.5 + 1e-6);
    QVERIFY(m_core->get3DModelParam(item).estimate_time > 0);
    // The core outlives this test, so a shape left behind would stay for the tests after it, such
    // as the one that expects exactly one selected item.
    delete item;
}

// ---- whole jobs against the board --------------------------------------------------------------------------

void TestEngrave3DJob::previewReachesBoardAndStartsOnce_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("usb");
    QTest::addColumn<uint32_t>("type");
    QTest::addColumn<int>("starts");
    // Only the KQ-D board is sent a start command after the buffer; for KQ-L the expected count is
    // 0. The packet type also differs between the two, not between network and USB.
    QTest::newRow("KQ-D network") << "KQ-D" << false << 7u << 1;
    QTest::newRow("KQ-D USB") << "KQ-D" << true << 7u << 1;
    QTest::newRow("KQ-L network") << "KQ-L" << false << 1u << 0;
    QTest::newRow("KQ-L USB") << "KQ-L" << true << 1u << 0;
}

void TestEngrave3DJob::previewReachesBoardAndStartsOnce()
{
    QFETCH(QString, model);
    QFETCH(bool, usb);
    QFETCH(uint32_t, type);
    QFETCH(int, starts);
    QVERIFY(connectBoard(model, usb));
    QSignalSpy tip(m_job.get(), &Engrave3DJob::previewTipRequested);
    // A request answers 0 when it is refused. The core then generates the frame, and the lambda in
    // initTestCase() sends the buffer, as the job does not do this itself.
    QVERIFY(m_job->requestPreview(Engrave3DJob::Controls(), QVector3D(10, 20, 5), QVector3D(), 3) != 0);
    QVERIFY(stl3DMode);
    QTRY_COMPARE_WITH_TIMEOUT(m_transfers, QList<uint32_t>{type}, 10000);
    // The board reports "Frame" after the buffer: the preview dialog follows.
    QTRY_VERIFY_WITH_TIMEOUT(!tip.isEmpty(), 30000);
    // The start command goes out when the link reports the buffer sent, apart from the board's report.
    QTRY_COMPARE_WITH_TIMEOUT(commands("$SF").size(), starts, 30000);
    QTest::qWait(200); // no second one
    QCOMPARE(commands("$SF").size(), starts);
    // commands() matches by prefix, so the whole line is compared here to show that nothing
    // follows the command.
    if (starts)
        QCOMPARE(commands("$SF").first(), QByteArray("$SF"));
}

void TestEngrave3DJob::markReachesBoardAndStartsOnce_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("usb");
    QTest::addColumn<uint32_t>("type");
    QTest::addColumn<int>("starts");
    QTest::newRow("KQ-D network") << "KQ-D" << false << 2u << 1;
    QTest::newRow("KQ-D USB") << "KQ-D" << true << 2u << 1;
    QTest::newRow("KQ-L network") << "KQ-L" << false << 0u << 0;
    QTest::newRow("KQ-L USB") << "KQ-L" << true << 0u << 0;
}

void TestEngrave3DJob::markReachesBoardAndStartsOnce()
{
    QFETCH(QString, model);
    QFETCH(bool, usb);
    QFETCH(uint32_t, type);
    QFETCH(int, starts);
    QVERIFY(connectBoard(model, usb));
    // Both signals feed one list, so the comparison below checks the order of the stages and also
    // catches a missing or repeated title.
    QStringList titles;
    connect(m_job.get(), &Engrave3DJob::progressOpened, this, [&](const QString &t, bool) { titles << t; });
    connect(m_job.get(), &Engrave3DJob::progressTitle, this, [&](const QString &t) { titles << t; });
    QSignalSpy tip(m_job.get(), &Engrave3DJob::markTipRequested);

    const int id = m_job->requestMark(Engrave3DJob::Controls());
    QVERIFY(id != 0);
    QVERIFY(stl3DMode);
    // Stands in for the slicer. From here the job builds the shape, generates the data and sends
    // it without further calls from the test.
    m_job->takeSlicingResult(squares(3), 0.1f, {0.1f, 0.1f});
    QTRY_COMPARE_WITH_TIMEOUT(m_transfers, QList<uint32_t>{type}, 10000);
    QCOMPARE(titles, (QStringList{"正在提取轮廓", "生成激光数据", "发送激光数据"}));
    if (starts) {
        QTRY_COMPARE_WITH_TIMEOUT(tip.size(), 1, 5000);
        QTRY_VERIFY(!stl3DMode); // the line after the start command ends the job
    }
    // Any line after the start command ends the job, whether or not the command has reached the board.
    QTRY_COMPARE_WITH_TIMEOUT(commands("$SM").size(), starts, 30000);
    QTest::qWait(200); // no second one
    QCOMPARE(commands("$SM").size(), starts);
    // The tip goes with the start command: once for KQ-D and not at all for KQ-L, which is why
    // both share the expected number.
    QCOMPARE(tip.size(), starts);
    // What reached the board is the generated job.
    QCOMPARE(m_board->lastTransfer(), m_job->markData());
}

void TestEngrave3DJob::cancelDuringSlicingSendsNothing()
{
    QVERIFY(connectBoard(QStringLiteral("KQ-D"), false));
    QSignalSpy generated(m_core, &Gravcore::genMDataFinish);
    QSignalSpy stopAlgo(m_job.get(), &Engrave3DJob::algorithmStopRequested);
    QVERIFY(m_job->requestMark(Engrave3DJob::Controls()) != 0);
    m_job->cancel();
    QVERIFY(!stl3DMode);
    // The slicer is still at work at this point, so cancelling must also ask it to stop, exactly
    // once.
    QCOMPARE(stopAlgo.size(), 1);
    // Regression: the late result of a cancelled request set the flag again and was marked.
    m_job->takeSlicingResult(squares(3), 0.1f, {0.1f, 0.1f});
    QVERIFY(!stl3DMode);
    // Generation would run later through the event loop, so checking at once would prove nothing;
    // half a second gives a wrong job time to show itself.
    QTest::qWait(500);
    QCOMPARE(generated.size(), 0);
    QVERIFY(m_transfers.isEmpty());
    // Nothing has been sent yet, so cancel() must leave the board alone, unlike stop(), which
    // sends the abort byte.
    QCOMPARE(m_aborts, 0);
}

void TestEngrave3DJob::cancelWhileTheShapeIsBuiltSendsNothing()
{
    QVERIFY(connectBoard(QStringLiteral("KQ-D"), false));
    // Watches progress and not the finish, so that a generation that merely began is caught as
    // well.
    QSignalSpy generated(m_core, &Gravcore::genMDataProgress);
    QVERIFY(m_job->requestMark(Engrave3DJob::Controls()) != 0);
    // The points are converted on the pool; the operator cancels before they come back.
    m_job->takeSlicingResult(squares(3), 0.1f, {0.1f, 0.1f});
    // No event loop turn lies between handing in the layers and cancelling, so the pool's result
    // cannot have been taken over yet.
    QVERIFY(!m_job->shape());
    m_job->cancel();
    QTest::qWait(500);
    QVERIFY(!stl3DMode);
    QVERIFY(!m_job->shape());
    QCOMPARE(generated.size(), 0);
    QVERIFY(m_transfers.isEmpty());
}

void TestEngrave3DJob::supersededSlicingResultIsDropped()
{
    QVERIFY(connectBoard(QStringLiteral("KQ-D"), false));
    QVERIFY(m_job->requestMark(Engrave3DJob::Controls()) != 0);
    // A preview supersedes the slicing; the slicing result that comes later is nobody's.
    QVERIFY(m_job->requestPreview(Engrave3DJob::Controls(), QVector3D(5, 5, 5), QVector3D(), 3) != 0);
    m_job->takeSlicingResult(squares(3), 0.1f, {0.1f, 0.1f});
    // Type 7 is the preview. A mark from the dropped slicing result would show up as type 2.
    QTRY_COMPARE_WITH_TIMEOUT(m_transfers, QList<uint32_t>{7}, 10000);
    QTest::qWait(300);
    QCOMPARE(m_transfers, QList<uint32_t>{7});
    QVERIFY(commands("$SM").isEmpty());
}

void TestEngrave3DJob::stopSendsOneAbortByte()
{
    QVERIFY(connectBoard(QStringLiteral("KQ-D"), false));
    QVERIFY(m_job->requestPreview(Engrave3DJob::Controls(), QVector3D(5, 5, 5), QVector3D(), 3) != 0);
    m_job->stop();
    QVERIFY(!stl3DMode);
    // The byte travels over the link and has to be waited for; the pause after it is there to
    // catch a second one.
    QTRY_COMPARE(m_aborts, 1);
    QTest::qWait(300);
    QCOMPARE(m_aborts, 1);
}

void TestEngrave3DJob::reconnectRetryGivesUpAfterFourTicks()
{
    QVERIFY(connectBoard(QStringLiteral("KQ-D"), false));
    // A short interval, so that the retries run out well within the 10 s limit below.
    m_job->setRetryInterval(40);
    // The data link drops and cannot come back: nothing listens where it reconnects.
    m_net->DestroyConnection();
    {
        // Listening without a port number takes a free one from the system. The server closes at
        // the end of this block, which leaves a port where connecting fails; moving it out of the
        // block would let the reconnect succeed.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        m_net->setDataPort(closed.serverPort());
    }
    QStringList status;
    connect(m_job.get(), &Engrave3DJob::statusText, this, [&](const QString &t) { status << t; });
    QVERIFY(m_job->requestMark(Engrave3DJob::Controls()) != 0);
    m_job->takeSlicingResult(squares(2), 0.1f, {0.1f});
    QTRY_COMPARE_WITH_TIMEOUT(status.size(), 2, 10000);
    QCOMPARE(status, (QStringList{"正在连接网络 请稍等...", "网络重连，请重试"}));
    // Several more intervals pass here: once the job has given up, no further retry may report
    // anything.
    QTest::qWait(300);
    QCOMPARE(status.size(), 2);
    QVERIFY(m_transfers.isEmpty());
}

void TestEngrave3DJob::unusableResultsAndBoardsAreRefused_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("motionKnown");
    QTest::addColumn<int>("layers");
    QTest::addColumn<bool>("requestRefused");
    // The last column tells the two places of refusal apart: an unsupported model is turned down
    // by the request itself, while unread motion values and empty layers are noticed only when the
    // slicing result comes in.
    QTest::newRow("no board") << "" << true << 3 << true;
    QTest::newRow("other family") << "KQ-X" << true << 3 << true;
    QTest::newRow("Z values not read") << "KQ-D" << false << 3 << false;
    QTest::newRow("no layers") << "KQ-D" << true << 0 << false;
}

void TestEngrave3DJob::unusableResultsAndBoardsAreRefused()
{
    QFETCH(QString, model);
    QFETCH(bool, motionKnown);
    QFETCH(int, layers);
    QFETCH(bool, requestRefused);
    // Only the model text is set and no simulator is connected; the refusals must come before the
    // link is needed.
    CommonApi::GlobalDevInfo.devModel = model;
    if (motionKnown)
        setMotion(0.1, 20);
    QSignalSpy refused(m_job.get(), &Engrave3DJob::refused);
    QSignalSpy closed(m_job.get(), &Engrave3DJob::progressClosed);
    QSignalSpy generated(m_core, &Gravcore::genMDataProgress);
    const int id = m_job->requestMark(Engrave3DJob::Controls());
    QCOMPARE(id == 0, requestRefused);
    // qMax keeps the list length at 0 for the row without layers, where layers - 1 would be -1.
    if (id != 0)
        m_job->takeSlicingResult(squares(layers), 0.1f, QList<float>(qMax(0, layers - 1), 0.1f));
    QCOMPARE(refused.size(), 1);
    QVERIFY(!stl3DMode);
    QCOMPARE(m_job->shape(), nullptr);
    // A request refused at once emits no progressClosed. One that was accepted and then refused
    // must close its progress, or the dialog would stay open.
    QCOMPARE(closed.size(), requestRefused ? 0 : 1);
    QTest::qWait(100);
    QCOMPARE(generated.size(), 0);
}

// The page's power typed as 900 % was generated and sent; a refused generation now ends the job
// with the generation's reason instead of leaving it waiting.
void TestEngrave3DJob::refusedGenerationEndsTheJobWithItsReason()
{
    QVERIFY(connectBoard(QStringLiteral("KQ-D"), false));
    QSignalSpy refused(m_job.get(), &Engrave3DJob::refused);
    QSignalSpy closed(m_job.get(), &Engrave3DJob::progressClosed);
    Engrave3DJob::Controls c;
    // The power is kept as text and requestMark() accepts it; the limit is applied later, when the
    // data is generated.
    c.power = QStringLiteral("900");
    QVERIFY(m_job->requestMark(c) != 0);
    m_job->takeSlicingResult(squares(3), 0.1f, {0.1f, 0.1f});
    // wait() sees only signals emitted from this point on. That is enough, because the shape is
    // built on the pool and the refusal needs the event loop to get here.
    QVERIFY(refused.wait(10000));
    QVERIFY2(refused.first().first().toString().contains(QStringLiteral("最小功率(%)")),
             qPrintable(refused.first().first().toString()));
    QCOMPARE(closed.size(), 1);
    QVERIFY(!stl3DMode);
    QVERIFY(m_transfers.isEmpty());
}

// The class with Q_OBJECT is declared in this .cpp, so its moc output has to be included at the
// end, after the declaration.
VARNEX_TEST_MAIN(TestEngrave3DJob)
#include "tst_engrave3djob.moc"
