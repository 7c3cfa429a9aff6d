/*
 * Tests ReliefJob in two ways: its static rules through tables of inputs and expected values, and
 * its prepareImage(), prepareModel() and startModelPreparation() on a real Gravcore. The core is
 * created once and shared by the tests, while the device parameters in CommonApi::GlobaDevParam
 * are global and cleared before each one. Model preparation writes its picture to the fixed
 * Job::snapshotPath(), so a test must read that file before the next preparation replaces it.
 * Preparation on the pool reports through the modelPrepared signal and needs a running event loop.
 */
#include "CommonApi.h"
#include "Gravcore.h"
#include "TestEnvironment.h"
#include "DeviceInfo/PluseFrequencyMap.h"
#include "records/DrawShape.h"
#include "stl3D/ReliefJob.h"

#include <QFile>
#include <QGraphicsItem>
#include <QImage>
#include <QJsonDocument>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using Job = ReliefJob;

// The relief job: the project file against an independent reader, its rules for sizes, scales,
// sources and buffers, the bordered image and the relief shape prepared for a mark.
class TestReliefJob : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void writtenProjectMatchesIndependentReader_data();
    void writtenProjectMatchesIndependentReader();
    void handMadeProjectsLoadWithDefaultsAndClamps_data();
    void handMadeProjectsLoadWithDefaultsAndClamps();
    void malformedProjectsAreRefused_data();
    void malformedProjectsAreRefused();
    void unwritableProjectLeavesNothing();
    void sourceCountsOnlyAsRegularFile();

    void modelScaleMapsToSliderAndBack_data();
    void modelScaleMapsToSliderAndBack();
    void editedScaleIsClampedToItsRange_data();
    void editedScaleIsClampedToItsRange();
    void sizesFollowViewDirection_data();
    void sizesFollowViewDirection();
    void stepDepthConvertsToDeviceUnits_data();
    void stepDepthConvertsToDeviceUnits();

    void laserSourcesListRedBeforeBlue();
    void rowVisibilityFollowsSources_data();
    void rowVisibilityFollowsSources();
    void frequencyIsCappedByPulseTable_data();
    void frequencyIsCappedByPulseTable();

    void borderSurroundsPictureWithBlack();
    void zeroBorderLeavesFileByteForByte();
    void unusableBorderInputIsRefused();
    void markBufferRepeatsBodyKeepsTail_data();
    void markBufferRepeatsBodyKeepsTail();

    void imageSourceGetsControlsWritten();
    void undecodablePictureGivesNoShape();
    void modelSnapshotIsBorderedUpright();
    void failedSnapshotNeverMarksStalePicture();
    void modelPreparedOnThePoolMatchesTheDirectPath_data();
    void modelPreparedOnThePoolMatchesTheDirectPath();
    void failedOrCancelledPreparationMakesNoShape();

private:
    QString writePng(const QString &name, const QSize &size, const QColor &colour);

    // Created in initTestCase() and owned by this object as its parent, so the tests share one
    // core and must not count on finding it empty.
    Gravcore *m_core = nullptr;
    QTemporaryDir m_dir;
};

void TestReliefJob::initTestCase()
{
    m_core = new Gravcore(this);
    m_core->CreateGraphicsView();
    QVERIFY(m_dir.isValid());
}

void TestReliefJob::init()
{
    // Runs before each test and each data row. The image test puts device parameters into this
    // global map, and left there they would change the shapes made by later tests.
    CommonApi::GlobaDevParam.clear();
}

// A solid, opaque picture, saved as PNG by its suffix. PNG is lossless, so tests can compare
// pixels exactly after reading it back. Using a name again overwrites the file.
QString TestReliefJob::writePng(const QString &name, const QSize &size, const QColor &colour)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    const QString path = m_dir.filePath(name);
    img.save(path);
    return path;
}

void TestReliefJob::writtenProjectMatchesIndependentReader_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("image") << 0;
    QTest::newRow("model") << 1;
}

void TestReliefJob::writtenProjectMatchesIndependentReader()
{
    QFETCH(int, type);
    Job::Project p;
    p.reliefType = type;
    p.reliefFilePath = QStringLiteral("/data/源文件.stl");
    // These values differ from the defaults in the hand-made projects (frequency 30, lamination
    // 256, margin 0, view 5), so a field lost in writing or reading shows up as its default.
    p.parameters.frequency = 45.5;
    p.parameters.laminationSize = 64;
    p.parameters.topBottomMargin = 2;
    p.parameters.viewDirection = 3;
    p.parameters.objWidth = 12.5;
    p.parameters.objHeight = 7;
    const QString path = m_dir.filePath(QStringLiteral("written%1.reliefproj").arg(type));
    QString error;
    QVERIFY(Job::writeProject(path, p, &error));

    // The system interpreter: version shims depend on the home folder the test environment replaces.
    QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    // Any python3 on the path will do if the system has none. With no interpreter at all the
    // independent check is skipped and only the round trip below is tested.
    if (python.isEmpty())
        python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (!python.isEmpty()) {
        QProcess reader;
        reader.start(python, {TestEnvironment::sourcePath(QStringLiteral("app/reliefjob/reliefproj.py")), path});
        QVERIFY(reader.waitForFinished(20000));
        const QString verdict = QString::fromUtf8(reader.readAllStandardOutput()).trimmed();
        // The script must print exactly "ok". Its standard error is added to the failure text, so
        // a crash in the script can be told from a mismatch.
        QVERIFY2(verdict == QLatin1String("ok"), qPrintable(verdict + QString::fromUtf8(reader.readAllStandardError())));
    }

    const Job::ProjectRead back = Job::readProject(path);
    QVERIFY(back.ok);
    QCOMPARE(back.project.reliefType, type);
    QCOMPARE(back.project.reliefFilePath, p.reliefFilePath);
    QCOMPARE(back.project.parameters.frequency, 45.5);
    QCOMPARE(back.project.parameters.laminationSize, 64);
    QCOMPARE(back.project.parameters.topBottomMargin, 2.0);
    // Not set by the writer's side of this test: reading turns it on because both objWidth and
    // objHeight are in the file.
    QVERIFY(back.project.parameters.hasObjSize);
    QCOMPARE(back.project.parameters.objWidth, 12.5);
    // The view is written for model sources only; the default stands in for images.
    QCOMPARE(back.project.parameters.viewDirection, type == 1 ? 3 : 5);
}

void TestReliefJob::handMadeProjectsLoadWithDefaultsAndClamps_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("laser");
    QTest::addColumn<int>("lamination");
    QTest::addColumn<bool>("hasSize");
    QTest::addColumn<double>("margin");

    QTest::newRow("no parameters") << QByteArray(R"({"reliefType":0,"reliefFilePath":"a.png"})") << 0 << 30.0
                                   << 1.0 << 1 << 256 << false << 0.0;
    QTest::newRow("empty parameters") << QByteArray(R"({"version":1,"parameters":{}})") << 0 << 30.0 << 1.0 << 1
                                      << 256 << false << 0.0;
    // An unknown version still loads, and relief type 2 is read as 1.
    QTest::newRow("version 2, type 2")
        << QByteArray(R"({"version":2,"reliefType":2,"parameters":{"frequency":55,"laminationSize":32}})") << 1
        << 55.0 << 1.0 << 1 << 32 << false << 0.0;
    // Values of the wrong type aren't converted: the string "80" leaves the frequency at 30, true
    // leaves the laser at 1 and the fractional 64.5 leaves the lamination at 256.
    QTest::newRow("wrong types") << QByteArray(
        R"({"reliefType":"1","reliefFilePath":7,"parameters":{"frequency":"80","modelScale":[2],"laserSource":true,"laminationSize":64.5}})")
                                 << 0 << 30.0 << 1.0 << 1 << 256 << false << 0.0;
    // A width without a height doesn't count as a size. The laser number 7 is kept as it stands.
    QTest::newRow("laser 7, width only")
        << QByteArray(R"({"parameters":{"laserSource":7,"objWidth":20,"topBottomMargin":1.5}})") << 0 << 30.0 << 1.0
        << 7 << 256 << false << 1.5;
    // The size flag depends on both keys being there, not on their type: objWidth is a string here
    // and the flag is still true.
    QTest::newRow("width and height") << QByteArray(R"({"parameters":{"objWidth":"x","objHeight":3}})") << 0
                                      << 30.0 << 1.0 << 1 << 256 << true << 0.0;
    // Numbers out of range are brought to the nearest bound instead of being replaced by the
    // default: 1e300 becomes 2000, the scale -4 becomes 0.01, and the negative margin and
    // lamination become 0.
    QTest::newRow("huge and negative") << QByteArray(
        R"({"parameters":{"frequency":1e300,"modelScale":-4,"topBottomMargin":-3,"laminationSize":-1}})")
                                       << 0 << 2000.0 << 0.01 << 1 << 0 << false << 0.0;
}

void TestReliefJob::handMadeProjectsLoadWithDefaultsAndClamps()
{
    QFETCH(QByteArray, json);
    const Job::ProjectRead r = Job::parseProject(json);
    QVERIFY2(r.ok, qPrintable(r.error));
    const Job::Parameters &p = r.project.parameters;
    QTEST(r.project.reliefType, "type");
    QTEST(p.frequency, "frequency");
    QTEST(p.modelScale, "scale");
    QTEST(p.laserSource, "laser");
    QTEST(p.laminationSize, "lamination");
    QTEST(p.hasObjSize, "hasSize");
    QTEST(p.topBottomMargin, "margin");
    // No row sets the fields from here on, so they must come out as their defaults whatever else
    // the project holds.
    QCOMPARE(p.power, 60.0);
    QCOMPARE(p.speed, 1000.0);
    QCOMPARE(p.pulse, 200.0);
    QCOMPARE(p.dpi, 300.0);
    QCOMPARE(p.laminationTimes, 1);
    QCOMPARE(p.viewDirection, 5);
}

void TestReliefJob::malformedProjectsAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    const QString format = QStringLiteral("工程文件格式错误");
    QTest::newRow("not json") << QByteArray("reliefType=1") << format;
    QTest::newRow("empty") << QByteArray() << format;
    QTest::newRow("array") << QByteArray("[1,2]") << format;
    // Valid JSON whose path value alone is kMaxProjectBytes long, so the wrapper around it pushes
    // the file past the limit. Its size is the only reason to refuse it.
    QByteArray big = R"({"reliefFilePath":")";
    big += QByteArray(Job::kMaxProjectBytes, 'a');
    big += R"("})";
    QTest::newRow("above 1 MiB") << big << format;
}

void TestReliefJob::malformedProjectsAreRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const QString path = m_dir.filePath(QStringLiteral("bad.reliefproj"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    // Closing flushes the bytes to disk; readProject() opens the path on its own and could
    // otherwise see a shorter file.
    f.close();
    const Job::ProjectRead r = Job::readProject(path);
    QVERIFY(!r.ok);
    QCOMPARE(r.error, message);

    const Job::ProjectRead missing = Job::readProject(m_dir.filePath(QStringLiteral("none.reliefproj")));
    QVERIFY(!missing.ok);
    QVERIFY(missing.error.startsWith(QStringLiteral("无法打开工程文件：")));
    // A folder must fail as well, but its message isn't pinned here, unlike that of a missing
    // file.
    const Job::ProjectRead folder = Job::readProject(m_dir.path());
    QVERIFY(!folder.ok);
}

void TestReliefJob::unwritableProjectLeavesNothing()
{
    const QString path = m_dir.filePath(QStringLiteral("no/such/folder/p.reliefproj"));
    QString error;
    QVERIFY(!Job::writeProject(path, Job::Project(), &error));
    QVERIFY(error.startsWith(QStringLiteral("无法保存工程文件：")));
    // The missing parent folders aren't created on the way, so neither a file nor a part of one is
    // left behind.
    QVERIFY(!QFile::exists(path));
}

void TestReliefJob::sourceCountsOnlyAsRegularFile()
{
    const QString file = writePng(QStringLiteral("present.png"), QSize(4, 4), Qt::white);
    QVERIFY(Job::sourcePresent(file));
    QVERIFY(!Job::sourcePresent(QString()));
    QVERIFY(!Job::sourcePresent(m_dir.path()));
    QVERIFY(!Job::sourcePresent(m_dir.filePath(QStringLiteral("gone.png"))));
    // A device exists and can be opened but never ends, so existence alone can't be the test for a
    // source.
    QVERIFY(!Job::sourcePresent(QStringLiteral("/dev/zero")));
    const QString fifo = m_dir.filePath(QStringLiteral("pipe"));
    // Opening a pipe for reading blocks until a writer comes. sourcePresent() has to decide from
    // the file's type, or this test would hang.
    QCOMPARE(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    QVERIFY(!Job::sourcePresent(fifo));
    // A sparse file above the limit reads as absent without being read.
    const QString huge = m_dir.filePath(QStringLiteral("huge.stl"));
    QFile h(huge);
    QVERIFY(h.open(QIODevice::WriteOnly));
    // resize() extends the file without writing data, one byte past the limit, so the case costs
    // hardly any disk space.
    QVERIFY(h.resize(Job::kMaxSourceBytes + 1));
    h.close();
    QVERIFY(!Job::sourcePresent(huge));
}

// From 1 upwards the slider holds whole scales less one: 2.5 rounds to 3 and gives position 2, and
// 150 stops at 99. Below 1 it counts hundredths down from 1: 0.5 gives -50 and 0.995 gives -1.
// Position -100 would mean scale 0, so it reads back as 0.01.
void TestReliefJob::modelScaleMapsToSliderAndBack_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("back");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1.0 << 0 << 1.0 << "1";
    QTest::newRow("1.4") << 1.4 << 0 << 1.0 << "1";
    QTest::newRow("1.5") << 1.5 << 1 << 2.0 << "2";
    QTest::newRow("1.6") << 1.6 << 1 << 2.0 << "2";
    QTest::newRow("2.5") << 2.5 << 2 << 3.0 << "3";
    QTest::newRow("6") << 6.0 << 5 << 6.0 << "6";
    QTest::newRow("100") << 100.0 << 99 << 100.0 << "100";
    QTest::newRow("150") << 150.0 << 99 << 100.0 << "100";
    QTest::newRow("0.5") << 0.5 << -50 << 0.5 << "0.50";
    QTest::newRow("0.995") << 0.995 << -1 << 0.99 << "0.99";
    QTest::newRow("0.994") << 0.994 << -1 << 0.99 << "0.99";
    QTest::newRow("0.01") << 0.01 << -99 << 0.01 << "0.01";
    QTest::newRow("0.001") << 0.001 << -100 << 0.01 << "0.01";
}

void TestReliefJob::modelScaleMapsToSliderAndBack()
{
    QFETCH(double, scale);
    QFETCH(int, position);
    QFETCH(double, back);
    QCOMPARE(Job::scaleToSliderValue(scale), position);
    // Starts from the expected position, not the computed one, so an error in one direction can't
    // cancel an error in the other.
    QCOMPARE(Job::sliderValueToScale(position), back);
    QTEST(Job::scaleText(back), "text");
}

void TestReliefJob::editedScaleIsClampedToItsRange_data()
{
    QTest::addColumn<double>("typed");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("shown");
    // A scale in range is kept as typed, here 1.4, though the slider would round it to 1. The
    // empty text means that the field needs no correction.
    QTest::newRow("inside") << 1.4 << 1.4 << QString();
    QTest::newRow("above") << 150.0 << 100.0 << QStringLiteral("100");
    QTest::newRow("below") << 0.001 << 0.01 << QStringLiteral("0.01");
    QTest::newRow("zero") << 0.0 << 0.01 << QStringLiteral("0.01");
}

void TestReliefJob::editedScaleIsClampedToItsRange()
{
    QFETCH(double, typed);
    // Starts as a text that no row expects, which proves that clampModelScale() sets the string
    // even when the scale was in range.
    QString shown = QStringLiteral("unchanged?");
    QTEST(Job::clampModelScale(typed, &shown), "scale");
    QTEST(shown, "shown");
}

void TestReliefJob::sizesFollowViewDirection_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QSizeF>("shown");
    QTest::addColumn<QRectF>("frame");
    QTest::addColumn<QRectF>("framedWithMargins");
    QTest::addColumn<QSize>("snapshotAt2");
    QTest::addColumn<QVector3D>("crystal");
    // Model 10 x 20 x 5 mm at scale 1; object size at scale 2; margins TB 3, LR 2 for the frame,
    // TB 2, LR 3 for the crystal.
    QTest::newRow("front/back") << 1 << QSizeF(20, 10) << QRectF(0, 0, 500, 250) << QRectF(0, 0, 700, 550)
                                << QSize(1000, 500) << QVector3D(13, 20, 7);
    // Seen from the side, the width comes from z and the height from y: 5 and 20 mm give 10 x 40
    // at scale 2, and a frame of 250 x 1000 at 50 units per mm. The margins count on both sides of
    // the frame: 250 + 2 * 2 * 50 = 450 and 1000 + 2 * 3 * 50 = 1300. The crystal gains each
    // margin once: y 20 + 2 and z 5 + 3.
    QTest::newRow("left/right") << 2 << QSizeF(10, 40) << QRectF(0, 0, 250, 1000) << QRectF(0, 0, 450, 1300)
                                << QSize(500, 2000) << QVector3D(10, 22, 8);
    QTest::newRow("top") << 3 << QSizeF(20, 40) << QRectF(0, 0, 500, 1000) << QRectF(0, 0, 700, 1300)
                         << QSize(1000, 2000) << QVector3D(13, 22, 5);
    // A direction outside the known ones is treated like the top view.
    QTest::newRow("other") << 9 << QSizeF(20, 40) << QRectF(0, 0, 500, 1000) << QRectF(0, 0, 700, 1300)
                           << QSize(1000, 2000) << QVector3D(13, 22, 5);
}

void TestReliefJob::sizesFollowViewDirection()
{
    QFETCH(int, direction);
    const QVector3D model(10, 20, 5);
    QTEST(Job::objectSize(model, direction, 2.0), "shown");
    QTEST(Job::previewRect(model, QVector3D(), direction, 1.0, 0, 0), "frame");
    QTEST(Job::previewRect(model, QVector3D(), direction, 1.0, 3, 2), "framedWithMargins");
    QTEST(Job::snapshotSize(model, direction, 2.0), "snapshotAt2");
    QTEST(Job::crystalSize(model, direction, 2, 3), "crystal");
    // Move offsets are scene units as they are, the vertical one upward.
    const QRectF moved = Job::previewRect(model, QVector3D(4, 6, 8), direction, 1.0, 0, 0);
    // The model's axes map as for the sizes. With the offset (4, 6, 8), direction 2 moves 8 right
    // and 6 up, direction 1 moves 4 right and 8 up, and the top view 4 right and 6 up. The numbers
    // aren't multiplied by 50.
    QCOMPARE(moved.topLeft(), direction == 2 ? QPointF(8, -6) : direction == 1 ? QPointF(4, -8) : QPointF(4, -6));
}

void TestReliefJob::stepDepthConvertsToDeviceUnits_data()
{
    QTest::addColumn<double>("depth");
    QTest::addColumn<double>("lead");
    QTest::addColumn<double>("pulses");
    QTest::addColumn<int>("units");
    // 10 mm at a lead of 5 mm is two turns, and two turns of 10 pulses make 20 units.
    QTest::newRow("10 mm, 5/10") << 10.0 << 5.0 << 10.0 << 20;
    QTest::newRow("no pulses") << 10.0 << 5.0 << 0.0 << 0;
    QTest::newRow("no lead") << 10.0 << 0.0 << 10.0 << 0;
    // A negative depth gives 0, as do a zero lead and a zero pulse count, so there is no division
    // by zero and no negative step.
    QTest::newRow("negative") << -1.0 << 5.0 << 10.0 << 0;
    // 1e12 / 1 * 1e6 is far beyond an int, and converting such a double directly would be
    // undefined, so the result stops at the largest int.
    QTest::newRow("beyond int") << 1e12 << 1.0 << 1e6 << std::numeric_limits<int>::max();
}

void TestReliefJob::stepDepthConvertsToDeviceUnits()
{
    QFETCH(double, depth);
    QFETCH(double, lead);
    QFETCH(double, pulses);
    QTEST(Job::stepDepth(depth, lead, pulses), "units");
}

void TestReliefJob::laserSourcesListRedBeforeBlue()
{
    using Entries = QList<QPair<QString, int>>;
    // Sources are grouped rather than kept in the order of the codes: code 0 is given second but
    // listed last, because its number is 0 and the others have 1.
    QCOMPARE(Job::laserSourceEntries({1, 0, 2}),
             (Entries{{QStringLiteral("光纤"), 1}, {QStringLiteral("MOPA"), 1}, {QStringLiteral("蓝光"), 0}}));
    // Four codes give three entries, so the list can be shorter than the input, and an entry's
    // position isn't the position of its code.
    QCOMPARE(Job::laserSourceEntries({7, 6, 3, 4}),
             (Entries{{QStringLiteral("UV(紫外)"), 1}, {QStringLiteral("UV1(紫外)"), 0},
                      {QStringLiteral("CO2(二氧化碳)"), 0}}));
    // With no codes at all, two fallback entries are offered, marked -1 instead of 0 or 1.
    QCOMPARE(Job::laserSourceEntries({}), (Entries{{QStringLiteral("光纤"), -1}, {QStringLiteral("蓝光"), -1}}));
}

void TestReliefJob::rowVisibilityFollowsSources_data()
{
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("frequencyRow");
    QTest::addColumn<int>("pulseRow");
    QTest::newRow("blue only") << QList<int>{0} << 0 << 0 << 0;
    QTest::newRow("none") << QList<int>{} << 0 << 0 << 0;
    QTest::newRow("fibre only") << QList<int>{1} << 0 << 1 << -1;
    QTest::newRow("fibre and MOPA") << QList<int>{1, 2} << 1 << 1 << 1;
    // The same two codes give different rows depending on the index: with {1, 0}, index 1 is the
    // blue source and gives 0 and 0, while index 0 is the fibre source and gives 1 and -1.
    QTest::newRow("fibre, blue chosen") << QList<int>{1, 0} << 1 << 0 << 0;
    QTest::newRow("fibre, fibre chosen") << QList<int>{1, 0} << 0 << 1 << -1;
    QTest::newRow("MOPA and CO2") << QList<int>{2, 3} << 0 << 1 << 1;
}

void TestReliefJob::rowVisibilityFollowsSources()
{
    QFETCH(QList<int>, codes);
    QFETCH(int, index);
    const QPair<int, int> rows = Job::rowVisibility(codes, index);
    QTEST(rows.first, "frequencyRow");
    QTEST(rows.second, "pulseRow");
}

void TestReliefJob::frequencyIsCappedByPulseTable_data()
{
    QTest::addColumn<double>("typed");
    QTest::addColumn<int>("pulse");
    QTest::addColumn<bool>("mopa");
    QTest::addColumn<double>("kept");
    // The table's maximum for width 200 is the text "60.7", and the cap uses its whole part, so 80
    // becomes 60.
    QTest::newRow("above table maximum") << 80.0 << 200 << true << 60.0;
    QTest::newRow("below maximum") << 50.0 << 200 << true << 50.0;
    // 240 isn't a width in the table, so no cap applies, even though findClosestPulseWidth() would
    // give 200. The cap needs an exact match.
    QTest::newRow("width not in table") << 80.0 << 240 << true << 80.0;
    // Pulse 1 isn't in the table either, but here the frequency is held to 2000, the same bound
    // that a loaded project gets.
    QTest::newRow("continuous") << 2500.0 << 1 << true << 2000.0;
    QTest::newRow("no MOPA") << 80.0 << 200 << false << 80.0;
}

void TestReliefJob::frequencyIsCappedByPulseTable()
{
    PluseFrequencyMap table;
    // Built here in place of a device's own table, so the limits that the rows expect are fixed by
    // this test.
    table.setRows({{0, 100, QStringLiteral("20"), QStringLiteral("40")},
                   {1, 200, QStringLiteral("30"), QStringLiteral("60.7")},
                   {2, 300, QStringLiteral("40"), QStringLiteral("90")}});
    // A slider dragged between widths snaps to the nearest one.
    QCOMPARE(table.findClosestPulseWidth(240), 200);
    QFETCH(double, typed);
    QFETCH(int, pulse);
    QFETCH(bool, mopa);
    QTEST(Job::capFrequency(typed, pulse, mopa, &table), "kept");
}

void TestReliefJob::borderSurroundsPictureWithBlack()
{
    const QString path = writePng(QStringLiteral("border.png"), QSize(200, 100), QColor(200, 150, 100));
    QString error;
    // The horizontal border comes first, and each border is added on both sides: 200 + 2 * 100 =
    // 400 and 100 + 2 * 50 = 200.
    QVERIFY2(Job::addBorderToImage(path, 100, 50, &error), qPrintable(error));
    const QImage out(path);
    QCOMPARE(out.size(), QSize(400, 200));
    // The picture now covers x 100 to 299 and y 50 to 149. These two points are its opposite
    // corners, and the loop below takes the pixels just outside its edges, where a border one
    // pixel off would show.
    QCOMPARE(out.pixel(100, 50), qRgb(200, 150, 100));
    QCOMPARE(out.pixel(299, 149), qRgb(200, 150, 100));
    for (const QPoint &p : {QPoint(0, 0), QPoint(99, 50), QPoint(300, 149), QPoint(100, 49), QPoint(299, 150),
                            QPoint(399, 199)})
        QCOMPARE(out.pixel(p), qRgb(0, 0, 0));
}

void TestReliefJob::zeroBorderLeavesFileByteForByte()
{
    const QString path = writePng(QStringLiteral("zero.png"), QSize(30, 20), Qt::white);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    QVERIFY(Job::addBorderToImage(path, 0, 0));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Compares bytes, not pixels: saving the same picture again could change the encoding, so a
    // zero border has to leave the file alone.
    QCOMPARE(f.readAll(), before);
}

void TestReliefJob::unusableBorderInputIsRefused()
{
    QString error;
    const QString text = m_dir.filePath(QStringLiteral("drawing.dxf"));
    QFile f(text);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("0\nSECTION\n");
    f.close();
    QVERIFY(!Job::addBorderToImage(text, 10, 10, &error));
    QVERIFY(!error.isEmpty());

    // Above the side bound the picture is neither decoded nor written.
    const QString wide = writePng(QStringLiteral("wide.png"), QSize(16000, 2), Qt::white);
    const qint64 size = QFileInfo(wide).size();
    // Cleared so that the message from the refused text file can't stand in for the one expected
    // next.
    error.clear();
    // 16000 + 2 * 500 = 17000 pixels. The picture itself is only two pixels high, so the refusal
    // comes from the length of a side and not from the amount of data.
    QVERIFY(!Job::addBorderToImage(wide, 500, 0, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(QFileInfo(wide).size(), size);
}

void TestReliefJob::markBufferRepeatsBodyKeepsTail_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("times");
    QTest::addColumn<int>("result"); // -1: refused
    // The last 8 bytes are the tail and are kept once, and the 12 before them are repeated: 12 * 3
    // + 8 = 44. With zero or negative passes only the tail remains.
    QTest::newRow("20 x 3") << 20 << 3 << 44;
    QTest::newRow("20 x 0") << 20 << 0 << 8;
    QTest::newRow("20 x -2") << 20 << -2 << 8;
    QTest::newRow("tail only") << 8 << 5 << 8;
    QTest::newRow("shorter than tail") << 7 << 1 << -1;
    // A body of 1016 bytes times 5000000 is over 5 billion, more than 32 bits can hold, so the
    // total must be computed in a wider type before it is checked.
    QTest::newRow("beyond 32-bit total") << 1024 << 5000000 << -1;
    // The result would be only about 1 MB, so this row is refused for the number of passes and not
    // for the size.
    QTest::newRow("more passes than the editors offer") << 9 << 1000001 << -1;
}

void TestReliefJob::markBufferRepeatsBodyKeepsTail()
{
    QFETCH(int, length);
    QFETCH(int, times);
    QFETCH(int, result);
    QByteArray buffer;
    // The letters change from byte to byte, so a tail cut at the wrong place or a body repeated
    // out of order gives different content and not just a different length.
    for (int i = 0; i < length; ++i)
        buffer.append(char('a' + i % 26));
    QString error;
    const QByteArray out = Job::markDataByteConcate(buffer, times, &error);
    if (result < 0) {
        QVERIFY(out.isEmpty());
        QVERIFY(!error.isEmpty());
        return;
    }
    QCOMPARE(out.size(), result);
    const QByteArray body = buffer.left(length - 8);
    QCOMPARE(out, body.repeated(std::max(times, 0)) + buffer.right(8));
}

void TestReliefJob::imageSourceGetsControlsWritten()
{
    // Device parameters are held as text. These two supply the lead of 5 and the 10 pulses by
    // which the 10 mm step below becomes 10 / 5 * 10 = 20 units.
    CommonApi::GlobaDevParam.insert(QStringLiteral("$M201"), QStringLiteral("5"));
    CommonApi::GlobaDevParam.insert(QStringLiteral("$M207"), QStringLiteral("10"));
    CommonApi::GlobaDevParam.insert(QStringLiteral("$L203"), QStringLiteral("44"));
    const QString path = writePng(QStringLiteral("source.png"), QSize(100, 50), Qt::gray);
    Job job(m_core);
    Job::Controls c;
    c.frequency = QStringLiteral("70");
    c.power = QStringLiteral("x"); // no number: the shape keeps its own
    c.speed = QStringLiteral("1500");
    c.modelScale = QStringLiteral("0.5");
    c.stepDeep = QStringLiteral("10");
    c.laminationSize = QStringLiteral("64");
    c.laminationTimes = QStringLiteral("3");
    QString error;
    QGraphicsItem *first = job.prepareImage(path, c, &error);
    QVERIFY2(first, qPrintable(error));
    // Copied before the second shape is prepared, so the comparison of sizes at the end doesn't
    // have to touch the first item again.
    const s_itemPropety prop = m_core->getItemPropety(first);
    const MARK_PARAM mp = m_core->getBaseParam(first);
    QCOMPARE(mp.freq, 70.0);
    QCOMPARE(mp.speed, 1500.0);
    // The power text "x" isn't a number, so the value must equal that of a default MARK_PARAM, not
    // 0.
    QCOMPARE(mp.powerMin, MARK_PARAM().powerMin);
    const s_imageParam ip = m_core->getImgParam(first);
    // No control sets this flag directly; preparing the image turns lamination on.
    QVERIFY(ip.bLamination);
    QCOMPARE(ip.laminationSize, 64);
    QCOMPARE(ip.stepDeep, 20);
    QCOMPARE(ip.laminationTimes, 3);

    // A blue source takes the device's frequency; the scale halves the shape as created.
    c.light = 0;
    c.modelScale = QStringLiteral("1");
    QGraphicsItem *second = job.prepareImage(path, c, &error);
    QVERIFY(second);
    QCOMPARE(job.shape(), second);
    // The 44 comes from the device parameter $L203, although the frequency control still says 70.
    QCOMPARE(m_core->getBaseParam(second).freq, 44.0);
    const s_itemPropety full = m_core->getItemPropety(second);
    // The first shape was made at scale 0.5 and the second at 1 from the same file, so doubling
    // the first must give the second in both directions.
    QCOMPARE(prop.width * 2, full.width);
    QCOMPARE(prop.height * 2, full.height);
}

void TestReliefJob::undecodablePictureGivesNoShape()
{
    const QString dxf = m_dir.filePath(QStringLiteral("part.dxf"));
    QFile f(dxf);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n");
    f.close();
    Job job(m_core);
    QString error;
    // The existing file isn't enough: content that can't be decoded as a picture must give null
    // with a message, and shape() must stay null too.
    QVERIFY(!job.prepareImage(dxf, Job::Controls(), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!job.shape());
    QVERIFY(!job.prepareImage(QString(), Job::Controls(), &error));
}

void TestReliefJob::modelSnapshotIsBorderedUpright()
{
    // A bright block 10 x 6 mm seen from the top, with a dark notch in its top-left corner.
    const auto snap = [](const QString &path, const QSize &size) {
        QImage img(size, QImage::Format_RGB32);
        img.fill(Qt::white);
        // The painter is a temporary that ends with this statement, so the painting is finished
        // before the image is saved.
        QPainter(&img).fillRect(QRect(0, 0, size.width() / 4, size.height() / 4), Qt::black);
        return img.save(path);
    };
    Job job(m_core);
    Job::Controls c;
    c.modelScale = QStringLiteral("1");
    c.topBottomMargin = 2;
    c.leftRightMargin = 3;
    QString error;
    QGraphicsItem *item = job.prepareModel(snap, QVector3D(10, 6, 4), 3, c, &error);
    QVERIFY2(item, qPrintable(error));
    const QImage out(Job::snapshotPath());
    // 50 pixels per mm, with each margin on both sides: 3 mm left and right add 300 and 2 mm above
    // and below add 200, which makes 800 x 500.
    QCOMPARE(out.size(), QSize(10 * 50 + 300, 6 * 50 + 200));
    QCOMPARE(out.pixel(10, 10), qRgb(0, 0, 0));             // border
    // The picture starts at (150, 100) and its notch is 125 x 75. In a picture turned upside down
    // the notch would be at the bottom and this pixel would be white.
    QCOMPARE(out.pixel(150 + 20, 100 + 20), qRgb(0, 0, 0)); // notch, top left
    QCOMPARE(out.pixel(150 + 400, 100 + 250), qRgb(255, 255, 255));
    QCOMPARE(m_core->getItemPropety(item).objType, int(DrawShape::img));
}

void TestReliefJob::failedSnapshotNeverMarksStalePicture()
{
    Job job(m_core);
    const QString path = Job::snapshotPath();
    Job::ensureDirectoryExists(QFileInfo(path).absolutePath());
    // Puts an old picture at the fixed path. If it survived the failed snapshot, a later step
    // could mark it in place of the model, so prepareModel() has to remove it.
    QImage(50, 50, QImage::Format_RGB32).save(path);
    QString error;
    const auto failing = [](const QString &, const QSize &) { return false; };
    QVERIFY(!job.prepareModel(failing, QVector3D(10, 10, 10), 3, Job::Controls(), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(path));
    // Oversize requests are refused before the view renders anything.
    bool rendered = false;
    const auto counting = [&](const QString &, const QSize &) { return rendered = true; };
    // 400 mm comes to 20000 pixels at scale 1. The size is checked before the callback is called,
    // so rendered must stay false.
    QVERIFY(!job.prepareModel(counting, QVector3D(400, 10, 10), 3, Job::Controls(), &error));
    QVERIFY(!rendered);
}

void TestReliefJob::modelPreparedOnThePoolMatchesTheDirectPath_data()
{
    QTest::addColumn<double>("topBottom");
    QTest::addColumn<double>("leftRight");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("margins 2 and 3 mm") << 2.0 << 3.0 << QSize(10 * 50 + 300, 6 * 50 + 200);
    QTest::newRow("no margins") << 0.0 << 0.0 << QSize(10 * 50, 6 * 50);
}

void TestReliefJob::modelPreparedOnThePoolMatchesTheDirectPath()
{
    QFETCH(double, topBottom);
    QFETCH(double, leftRight);
    QFETCH(QSize, expected);
    // A half-transparent picture with a dark notch: what the view renders, upright.
    const auto picture = [](const QSize &size) {
        QImage img(size, QImage::Format_RGBA8888);
        img.fill(QColor(200, 180, 160, 255));
        QPainter(&img).fillRect(QRect(0, 0, size.width() / 4, size.height() / 4), QColor(10, 20, 30, 128));
        return img;
    };
    Job::Controls c;
    c.modelScale = QStringLiteral("1");
    c.topBottomMargin = topBottom;
    c.leftRightMargin = leftRight;
    c.power = QStringLiteral("37");
    QString error;
    Job direct(m_core);
    const auto snap = [&](const QString &path, const QSize &size) { return picture(size).save(path); };
    QGraphicsItem *a = direct.prepareModel(snap, QVector3D(10, 6, 4), 3, c, &error);
    QVERIFY2(a, qPrintable(error));
    // Read now, because the second job writes to the same path. Both sides are converted to one
    // format so that the comparison depends on pixels and not on how the file was stored.
    const QImage fileA = QImage(Job::snapshotPath()).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(fileA.size(), expected);

    Job job(m_core);
    QSignalSpy prepared(&job, &Job::modelPrepared);
    // A non-zero result means that the work was started; a refusal returns 0 and fills the error.
    // The spy is already connected, so the report can't be missed.
    QVERIFY(job.startModelPreparation(picture, QVector3D(10, 6, 4), 3, c, &error) != 0);
    QVERIFY(job.isPreparing());
    QVERIFY(!job.shape()); // the shape comes back from the pool
    QTRY_COMPARE_WITH_TIMEOUT(prepared.size(), 1, 10000);
    // The signal carries the shape first and the error text second. The shape is null on failure,
    // which is why the text goes into the failure message.
    auto *b = prepared.first().at(0).value<QGraphicsItem *>();
    QVERIFY2(b, qPrintable(prepared.first().at(1).toString()));
    QCOMPARE(job.shape(), b);
    QVERIFY(!job.isPreparing());
    QCOMPARE(QImage(Job::snapshotPath()).convertToFormat(QImage::Format_ARGB32), fileA);
    const s_itemPropety pa = m_core->getItemPropety(a), pb = m_core->getItemPropety(b);
    QCOMPARE(pb.width, pa.width);
    QCOMPARE(pb.height, pa.height);
    // The power was given as the text "37" in the controls, so this shows that they reach the
    // shape on the pool path too.
    QCOMPARE(m_core->getBaseParam(b).powerMin, 37.0);
    QCOMPARE(m_core->getImgParam(b), m_core->getImgParam(a));
}

void TestReliefJob::failedOrCancelledPreparationMakesNoShape()
{
    const QString path = Job::snapshotPath();
    Job::ensureDirectoryExists(QFileInfo(path).absolutePath());
    Job job(m_core);
    QSignalSpy prepared(&job, &Job::modelPrepared);
    QString error;
    // Nothing rendered: refused at once, and the stale picture is gone.
    QImage(50, 50, QImage::Format_RGB32).save(path);
    // An empty image is noticed before anything goes to the pool, so the call itself returns 0 and
    // no signal has to be awaited.
    QCOMPARE(job.startModelPreparation([](const QSize &) { return QImage(); }, QVector3D(10, 10, 10), 3,
                                       Job::Controls(), &error),
             0);
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(path));
    // Oversize: refused before the view renders.
    bool rendered = false;
    const auto counting = [&](const QSize &size) {
        rendered = true;
        QImage img(size, QImage::Format_RGB32);
        img.fill(Qt::white);
        return img;
    };
    QCOMPARE(job.startModelPreparation(counting, QVector3D(400, 10, 10), 3, Job::Controls(), &error), 0);
    QVERIFY(!rendered);
    // Cancelled while the pool works: no shape, no report, even once the work is done.
    QVERIFY(job.startModelPreparation(counting, QVector3D(10, 10, 10), 3, Job::Controls(), &error) != 0);
    // The callback has already run when the call returns: rendering happens in the caller, and
    // only the work on the finished image goes to the pool.
    QVERIFY(rendered);
    job.cancelPreparation();
    // There is no event to wait for, since the point is that none comes. The wait runs the event
    // loop long enough for a late result to be delivered if cancelling had not stopped it.
    QTest::qWait(1000);
    QCOMPARE(prepared.size(), 0);
    QVERIFY(!job.shape());
}

VARNEX_TEST_MAIN(TestReliefJob)
#include "tst_reliefjob.moc"
