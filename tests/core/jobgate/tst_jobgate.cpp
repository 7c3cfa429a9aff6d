#include "EventWait.h"
#include "DeviceWordDecoder.h"
#include "TestEnvironment.h"

#include "Gravcore.h"
#include "generation/DeviceWords.h"
#include "records/DeviceLimits.h"
#include "project/ProjectContainer.h"
#include "services/CommonApi.h"

#include <QGraphicsView>
#include <QPainter>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

#include <atomic>
#include <cstdlib>
#include <new>

// Allocations through operator new of at least this many bytes fail while it is not 0: the fixture
// of a generation that runs out of memory. The sanitizers bring operator new of their own.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VARNEX_NO_NEW_FIXTURE 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define VARNEX_NO_NEW_FIXTURE 1
#endif
#endif

namespace {
std::atomic<std::size_t> g_failFrom{0};
}

#ifndef VARNEX_NO_NEW_FIXTURE
void *operator new(std::size_t size)
{
    const std::size_t from = g_failFrom.load(std::memory_order_relaxed);
    if (from != 0 && size >= from)
        throw std::bad_alloc();
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
#endif

namespace {

constexpr int kHead = 10240;

QString picturePath()
{
    return TestEnvironment::root() + QStringLiteral("/gradient.png");
}

// A project of one element, packed as the program packs one.
QString packProject(const QString &name, const QString &element)
{
    const QByteArray document = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE Laser>\n"
                                               "<canvas width=\"50000\" height=\"50000\">%1</canvas>\n")
                                    .arg(element)
                                    .toUtf8();
    const QString path = TestEnvironment::root() + QLatin1Char('/') + name + QStringLiteral(".pty");
    ProjectContainer::Entry doc;
    doc.name = name + QStringLiteral(".prj");
    doc.data = document;
    doc.fromData = true;
    QString error;
    if (!ProjectContainer::pack({doc}, path, &error))
        qWarning() << error;
    return path;
}

QList<DeviceWordDecoder::Entry> decodedBody(const QByteArray &buffer)
{
    QList<quint64> words;
    for (qsizetype at = kHead; at + 8 <= buffer.size(); at += 8)
        words.append(qFromLittleEndian<quint64>(buffer.constData() + at));
    return DeviceWordDecoder::decode(words);
}

} // namespace

// Every mark job passes one check of the values that reach the board, whoever set them; the image
// readers bound what they read; a generation that fails ends as a failed job.
class TestJobGate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void projectValuesBeyondTheirBoundsAreRefusedOnOpening_data();
    void projectValuesBeyondTheirBoundsAreRefusedOnOpening();
    void valuesSetThroughTheFacadeRefuseTheJob_data();
    void valuesSetThroughTheFacadeRefuseTheJob();
    void refusalNamesTheShownPositionAndEveryFault();
    void boardValuesPassTheGate_data();
    void boardValuesPassTheGate();
    void boardCannotWidenTheAxisBound();
    void boardScaleCannotPushASpeedWordPastItsBound_data();
    void boardScaleCannotPushASpeedWordPastItsBound();
    void previewAxisWordKeepsItsBoundAfterTheScale();
    void rotaryRampsStayWithinTheCoordinates_data();
    void rotaryRampsStayWithinTheCoordinates();
    void refusedJobSendsNoFrame();
    void requestAndPassCountsHaveTheirLimits();
    void bitmapPowerStaysWithinFullScale();
    void generationOutOfMemoryEndsAsFailedJob();

private:
    QGraphicsItem *addShape(const QString &kind);
    // A square on the test board with these values over its own.
    QGraphicsItem *squareOnBoard(const QMap<QString, QVariant> &values);
    // The job of items: its buffer, or empty with the reason the facade gave.
    QByteArray markJob(const QList<QGraphicsItem *> &items, QString *reason, int planeType = 0);
    // A fibre source, a 100 mm field, a Z axis of 10 mm (5 mm lead, 3200 pulses), a roller of at
    // most 50 mm/s.
    static QMap<QString, QVariant> device()
    {
        return {{"$130", 100}, {"$LATY", 1},  {"$CF07", 1},  {"$CF08", 1},  {"$L101", 2000},
                {"$M201", 5},  {"$M207", 3200}, {"$M210", 0}, {"$M211", 10}, {"$M309", 50}};
    }

    Gravcore *m_core = nullptr;
};

void TestJobGate::initTestCase()
{
    TestEnvironment::threadedPool();
    CommonApi::GlobalItemColor = {Qt::black, Qt::red, Qt::green, Qt::blue};
    QImage picture(120, 80, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 2, x * 2, x * 2));
    QVERIFY(picture.save(picturePath()));
}

void TestJobGate::init()
{
    m_core = new Gravcore;
    m_core->CreateGraphicsView();
    m_core->setGlobaDevParam(device());
    CommonApi::GlobalSource1PM.clear();
    CommonApi::GlobalSource2PM.clear();
}

void TestJobGate::cleanup()
{
    delete m_core;
    m_core = nullptr;
    CommonApi::GlobalSource1PM.clear();
}

QGraphicsItem *TestJobGate::addShape(const QString &kind)
{
    if (kind == QLatin1String("img"))
        return m_core->addImgToScene(picturePath());
    if (kind == QLatin1String("cimg"))
        return m_core->addCImgToScene(picturePath());
    if (kind == QLatin1String("model3D"))
        return m_core->add3DToScene({{{{0, 0}, {4, 0}, {4, 2}}}, {{{0, 2}}}, {{{1, 1}}}}, 100, 0.1f, {});
    QPainterPath square;
    square.addRect(0, 0, 500, 500);
    return m_core->addScenePathItem(square, true);
}

QGraphicsItem *TestJobGate::squareOnBoard(const QMap<QString, QVariant> &values)
{
    QMap<QString, QVariant> params = device();
    params.insert(values);
    m_core->setGlobaDevParam(params);
    return addShape(QStringLiteral("path"));
}

QByteArray TestJobGate::markJob(const QList<QGraphicsItem *> &items, QString *reason, int planeType)
{
    QSignalSpy done(m_core, &Gravcore::genMDataFinish);
    QSignalSpy failed(m_core, &Gravcore::genMDataFailed);
    s_genDataParam param;
    param.planeType = planeType;
    m_core->genMarkData(param, items, true);
    if (!waitUntil([&] { return done.count() + failed.count() > 0; }, 60000))
        return {};
    if (!failed.isEmpty()) {
        *reason = failed.first().first().toString();
        return {};
    }
    return m_core->markResult;
}

void TestJobGate::projectValuesBeyondTheirBoundsAreRefusedOnOpening_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("value");
    // Read from an "img" element on a fibre board, POWER_MIN 900 once gave a mark power of 2,295
    // (9 times full scale), -20 gave 8,191, and REPEAT 1e12 and 200,000,000 passes per layer went
    // into the job unchanged: the image readers took every finite number.
    const char *const kinds[] = {"img", "ColorImg", "model3D"};
    for (const char *kind : kinds) {
        const QString e = QLatin1String(kind);
        QTest::newRow(qPrintable(e + " POWER_MIN 900")) << e << "POWER_MIN" << "900";
        QTest::newRow(qPrintable(e + " POWER_MIN -20")) << e << "POWER_MIN" << "-20";
        QTest::newRow(qPrintable(e + " POWER_MAX 250")) << e << "POWER_MAX" << "250";
        QTest::newRow(qPrintable(e + " REPEAT 1e12")) << e << "REPEAT" << "1e12";
        QTest::newRow(qPrintable(e + " SPEED -5")) << e << "SPEED" << "-5";
        QTest::newRow(qPrintable(e + " FREQ 1e9")) << e << "FREQ" << "1e9";
    }
    QTest::newRow("img LAMINATION_TIMES 200000000") << "img" << "LAMINATION_TIMES" << "200000000";
    QTest::newRow("img STEP_DEEP -640") << "img" << "STEP_DEEP" << "-640";
    QTest::newRow("in range") << "img" << "POWER_MIN" << "55";
}

void TestJobGate::projectValuesBeyondTheirBoundsAreRefusedOnOpening()
{
    QFETCH(QString, element);
    QFETCH(QString, attribute);
    QFETCH(QString, value);
    QString attributes = QStringLiteral("DPI=\"254\" SPEED=\"1000\" DDELAY=\"120\" REPEAT=\"1\" POWER_MAX=\"100\" "
                                        "POWER_MIN=\"60\" BLUE_LIGHT=\"1\" PLUSE=\"200\" MSPEED=\"20\" FREQ=\"30\"");
    if (element == QLatin1String("img"))
        attributes += QStringLiteral(" BLAMINATION=\"1\" LAMINATION_SIZE=\"16\" STEP_DEEP=\"0\" LAMINATION_TIMES=\"1\"");
    const QString set = QStringLiteral("%1=\"%2\"").arg(attribute, value);
    attributes.replace(QRegularExpression(attribute + QStringLiteral("=\"[^\"]*\"")), set);
    const QString path = packProject(QStringLiteral("values"), QStringLiteral("<%1 x=\"25000\" y=\"25000\" %2>"
                                                                               "<property m_indexlayer=\"1\" m_bPrint=\"1\"/></%1>")
                                                                    .arg(element, attributes));
    QSignalSpy opened(m_core, &Gravcore::projectOpened);
    QVERIFY(m_core->openProject(path));
    QVERIFY(opened.wait(30000));
    const bool ok = opened.first().at(0).toBool();
    const QString reason = opened.first().at(1).toString();
    if (QTest::currentDataTag() == QLatin1String("in range")) {
        QVERIFY2(ok, qPrintable(reason));
        return;
    }
    QVERIFY2(!ok, qPrintable(element + QLatin1Char(' ') + set + QStringLiteral(" was read")));
    QVERIFY2(reason.contains(element) && reason.contains(attribute), qPrintable(reason));
}

void TestJobGate::valuesSetThroughTheFacadeRefuseTheJob_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("field"); // what the test sets
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("planeType");
    QTest::addColumn<QString>("named"); // the field as the refusal names it
    QTest::newRow("bitmap minimum power 900") << "img" << "powerMin" << 900.0 << 0 << "最小功率(%)";
    QTest::newRow("bitmap minimum power -20") << "img" << "powerMin" << -20.0 << 0 << "最小功率(%)";
    QTest::newRow("bitmap passes 1e12") << "img" << "repeat" << 1e12 << 0 << "加工次数";
    QTest::newRow("bitmap speed 0") << "img" << "speed" << 0.0 << 0 << "速度(mm/s)";
    QTest::newRow("bitmap frequency 0") << "img" << "freq" << 0.0 << 0 << "频率(kHz)";
    // Appended its layers that many times and died of std::bad_alloc after 2.2 GB.
    QTest::newRow("bitmap 200,000,000 passes per layer") << "img" << "laminationTimes" << 2e8 << 0 << "每层雕刻次数";
    QTest::newRow("colour image maximum power 150") << "cimg" << "powerMax" << 150.0 << 0 << "最大功率(%)";
    QTest::newRow("colour image speed 1e7") << "cimg" << "speed" << 1e7 << 0 << "速度(mm/s)";
    QTest::newRow("3D model minimum power 900") << "model3D" << "powerMin" << 900.0 << 0 << "最小功率(%)";
    QTest::newRow("3D model frequency 1e9") << "model3D" << "freq" << 1e9 << 0 << "频率(kHz)";
    // 100 pulses a step over two steps, scaled 1000 times: 200,000 pulses, the axis has 6,400.
    QTest::newRow("3D model Z beyond the travel") << "model3D" << "scale3D" << 1000.0 << 0 << "Z轴";
    QTest::newRow("fill entry of its own, power 300") << "path" << "fillPower" << 300.0 << 0 << "填充1的功率(%)";
    QTest::newRow("roller speed above the axis maximum") << "path" << "mspeed" << 80.0 << 1 << "电机速度(mm/s)";
    QTest::newRow("MOPA pulse width 1e6 ns") << "path" << "pluse" << 1e6 << 0 << "脉宽(ns)";
}

// The gate does not depend on a reader: a value set through the facade (as the panels, the
// colour table and the relief pages do) is refused the same way.
void TestJobGate::valuesSetThroughTheFacadeRefuseTheJob()
{
    QFETCH(QString, kind);
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(int, planeType);
    QFETCH(QString, named);
    QGraphicsItem *item = addShape(kind);
    QVERIFY(item);
    QString reason;
    QVERIFY2(!markJob({item}, &reason, planeType).isEmpty(), qPrintable(reason)); // as made, it is marked

    MARK_PARAM p = m_core->getBaseParam(item);
    if (field == QLatin1String("powerMin"))
        p.powerMin = value;
    else if (field == QLatin1String("powerMax"))
        p.powerMax = value;
    else if (field == QLatin1String("repeat"))
        p.repeat = value;
    else if (field == QLatin1String("speed"))
        p.speed = value;
    else if (field == QLatin1String("freq"))
        p.freq = value;
    else if (field == QLatin1String("mspeed"))
        p.mspeed = value;
    else if (field == QLatin1String("pluse"))
        p.pluse = value;
    m_core->setBaseParam(item, p);
    if (field == QLatin1String("pluse")) {
        QMap<QString, QVariant> mopa = device();
        mopa["$LATY"] = 2; // the pulse width is sent
        m_core->setGlobaDevParam(mopa);
    }
    if (field == QLatin1String("laminationTimes")) {
        s_imageParam ip = m_core->getImgParam(item);
        ip.imgMode = 0;
        ip.bLamination = true;
        ip.laminationTimes = int(value);
        m_core->setImgParam(item, ip);
    } else if (field == QLatin1String("scale3D")) {
        s_image3DParam zp = m_core->get3DModelParam(item);
        zp.scale3D = value;
        zp.refractive = 1;
        m_core->set3DModelParam(item, zp);
    } else if (field == QLatin1String("fillPower")) {
        fillParam f = fillParam::newShapeDefault();
        f.enableFill = true;
        f.useCustom = true;
        f.dist = 50;
        f.power = value;
        m_core->setFillParam(item, f, true, 1);
    }

    reason.clear();
    const QByteArray job = markJob({item}, &reason, planeType);
    QVERIFY2(job.isEmpty(), qPrintable(field + QStringLiteral(" was sent")));
    QVERIFY2(reason.startsWith(QStringLiteral("第1个对象（")), qPrintable(reason));
    QVERIFY2(reason.contains(named), qPrintable(reason));
    QCOMPARE(m_core->lastGenerationError(), reason);
}

// The refusal named a rectangle whose fields show 0 / 0 "at 500.00, 500.00 mm" (canvas
// coordinates), and only the first of its values out of range.
void TestJobGate::refusalNamesTheShownPositionAndEveryFault()
{
    QGraphicsItem *first = addShape(QStringLiteral("path"));
    QGraphicsItem *second = addShape(QStringLiteral("path"));
    QGraphicsItem *third = addShape(QStringLiteral("path"));
    m_core->setItemXY(first, 12.5, -7.25, true, true, 0);
    MARK_PARAM p = m_core->getBaseParam(first);
    p.speed = 0;
    p.freq = 0;
    p.power = 300;
    for (QGraphicsItem *item : {first, second})
        m_core->setBaseParam(item, p);
    QString reason;
    QVERIFY(markJob({first, second, third}, &reason).isEmpty());
    const s_itemPropety shown = m_core->getItemPropety(first);
    const QString position = QStringLiteral("%1, %2 mm").arg(shown.x, 0, 'f', 2).arg(shown.y, 0, 'f', 2);
    QCOMPARE(position, QStringLiteral("12.50, -7.25 mm"));
    QVERIFY2(reason.startsWith(QStringLiteral("第1个对象（")) && reason.contains(position), qPrintable(reason));
    for (const char *field : {"速度(mm/s)为0", "频率(kHz)为0", "功率(%)为300"})
        QVERIFY2(reason.contains(QString::fromUtf8(field)), qPrintable(reason));
    QVERIFY2(reason.contains(QStringLiteral("另有 1 个对象")), qPrintable(reason));
}

void TestJobGate::boardValuesPassTheGate_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("planeType");
    QTest::addColumn<bool>("sent");
    // -5 us went out as a corner delay of 4,294,967,286 half microseconds.
    QTest::newRow("corner delay -5") << "$L108" << "-5" << 0 << false;
    QTest::newRow("corner delay 5") << "$L108" << "5" << 0 << true;
    QTest::newRow("jump delay -50") << "$L105" << "-50" << 0 << false;
    QTest::newRow("jump speed 1e9") << "$L101" << "1000000000" << 0 << false;
    QTest::newRow("laser-off delay 1e8") << "$L110" << "100000000" << 0 << false;
    QTest::newRow("laser-off delay no number") << "$L110" << "abc" << 0 << false;
    QTest::newRow("laser-on delay -5 takes a sign") << "$L109" << "-5" << 0 << true;
    QTest::newRow("roller start delay -1") << "$M316" << "-1" << 1 << false;
    QTest::newRow("roller start delay 1e9") << "$M316" << "1000000000" << 1 << false;
    QTest::newRow("other source not in use") << "$L208" << "-5" << 0 << true;
}

// The delays and speeds a job takes from the board's dump pass the same bounds as the pages.
void TestJobGate::boardValuesPassTheGate()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(int, planeType);
    QFETCH(bool, sent);
    QMap<QString, QVariant> params = device();
    params.insert(key, value);
    m_core->setGlobaDevParam(params);
    QGraphicsItem *item = addShape(QStringLiteral("path"));
    MARK_PARAM p = m_core->getBaseParam(item);
    p.light = 1;
    m_core->setBaseParam(item, p);
    QString reason;
    const QByteArray job = markJob({item}, &reason, planeType);
    if (sent) {
        QVERIFY2(!job.isEmpty(), qPrintable(reason));
        for (const DeviceWordDecoder::Entry &e : DeviceWordDecoder::ofKind(decodedBody(job), DeviceWordDecoder::Kind::CornerDelay))
            QVERIFY(e.payload <= quint64(2 * 10000000));
        return;
    }
    QVERIFY2(job.isEmpty(), qPrintable(key + QStringLiteral(" was sent")));
    QVERIFY2(reason.contains(key) && reason.contains(value), qPrintable(reason));
}

// A roller stating 2,000,000,000 mm/s let a 1,000,000 mm/s axis speed through.
void TestJobGate::boardCannotWidenTheAxisBound()
{
    QMap<QString, QVariant> params = device();
    params.insert(QStringLiteral("$M309"), 2000000000);
    m_core->setGlobaDevParam(params);
    QGraphicsItem *item = addShape(QStringLiteral("path"));
    MARK_PARAM p = m_core->getBaseParam(item);
    p.mspeed = 1e6;
    m_core->setBaseParam(item, p);
    QString reason;
    QVERIFY(markJob({item}, &reason, 1).isEmpty());
    QVERIFY2(reason.contains(QStringLiteral("电机速度(mm/s)")) && reason.contains(QString::number(DeviceLimits::kMaxAxisSpeed)),
             qPrintable(reason));

    p.mspeed = DeviceLimits::kMaxAxisSpeed;
    m_core->setBaseParam(item, p);
    const QByteArray job = markJob({item}, &reason, 1);
    QVERIFY2(!job.isEmpty(), qPrintable(reason));
    const quint64 top = DeviceWords::speedCount(DeviceLimits::kMaxAxisSpeed);
    for (const DeviceWordDecoder::Entry &e : DeviceWordDecoder::ofKind(decodedBody(job), DeviceWordDecoder::Kind::AxisSpeed))
        QVERIFY(e.payload <= top);
}

void TestJobGate::boardScaleCannotPushASpeedWordPastItsBound_data()
{
    QTest::addColumn<QString>("scale");
    QTest::addColumn<double>("speed");
    QTest::addColumn<int>("planeType");
    QTest::addColumn<bool>("sent");
    // "$CF07=1000" multiplied every speed word: 1,000 mm/s went out as 1,000,000 mm/s.
    QTest::newRow("scale 1000") << "1000" << 1000.0 << 0 << false;
    QTest::newRow("scale 1000, rotary") << "1000" << 1000.0 << 1 << false;
    QTest::newRow("scale 2 at the bound") << "2" << 900000.0 << 0 << false;
    QTest::newRow("scale -1") << "-1" << 1000.0 << 0 << false;
    QTest::newRow("scale 1 at the bound") << "1" << 900000.0 << 0 << true;
    QTest::newRow("scale 0.5 at the bound") << "0.5" << 900000.0 << 0 << true;
    QTest::newRow("scale 1.5, rotary within") << "1.5" << 20.0 << 1 << true;
}

// Every speed word as encoded, after the board's field scale, stays within the program's bound.
void TestJobGate::boardScaleCannotPushASpeedWordPastItsBound()
{
    QFETCH(QString, scale);
    QFETCH(double, speed);
    QFETCH(int, planeType);
    QFETCH(bool, sent);
    QGraphicsItem *item = squareOnBoard({{QStringLiteral("$CF07"), scale}});
    MARK_PARAM p = m_core->getBaseParam(item);
    p.speed = speed;
    p.mspeed = planeType != 0 ? speed : p.mspeed;
    m_core->setBaseParam(item, p);
    QString reason;
    const QByteArray job = markJob({item}, &reason, planeType);
    if (!sent) {
        QVERIFY2(job.isEmpty(), "a speed word past its bound was sent");
        QVERIFY2(reason.contains(QStringLiteral("$CF07")) && reason.contains(scale), qPrintable(reason));
        return;
    }
    QVERIFY2(!job.isEmpty(), qPrintable(reason));
    const QList<DeviceWordDecoder::Entry> body = decodedBody(job);
    const quint64 markTop = DeviceWords::speedCount(900000);
    const quint64 axisTop = DeviceWords::speedCount(DeviceLimits::kMaxAxisSpeed);
    QVERIFY(!DeviceWordDecoder::ofKind(body, DeviceWordDecoder::Kind::MarkSpeed).isEmpty());
    for (const DeviceWordDecoder::Entry &e : DeviceWordDecoder::ofKind(body, DeviceWordDecoder::Kind::MarkSpeed))
        QVERIFY2(e.payload > 0 && e.payload <= markTop, qPrintable(QString::number(e.payload)));
    for (const DeviceWordDecoder::Entry &e : DeviceWordDecoder::ofKind(body, DeviceWordDecoder::Kind::AxisSpeed))
        QVERIFY2(e.payload > 0 && e.payload <= axisTop, qPrintable(QString::number(e.payload)));
}

// The frame's axis word takes the field scale of the last mark job: 10,000 mm/s at a scale of 2
// went out as 20,000 mm/s.
void TestJobGate::previewAxisWordKeepsItsBoundAfterTheScale()
{
    const auto restore = qScopeGuard([] { CommonApi::scene_width_rotia = 1.0; });
    QGraphicsItem *item = squareOnBoard({{QStringLiteral("$M308"), DeviceLimits::kMaxAxisSpeed}});
    QSignalSpy done(m_core, &Gravcore::genPDataFinish);
    QSignalSpy failed(m_core, &Gravcore::genPDataFailed);
    s_genDataParam param;
    param.planeType = 1;
    CommonApi::scene_width_rotia = 1.0;
    m_core->genPreviewData(param, {item}, false);
    QVERIFY(waitUntil([&] { return done.count() + failed.count() > 0; }, 60000));
    QCOMPARE(done.count(), 1);
    const quint64 top = DeviceWords::speedCount(DeviceLimits::kMaxAxisSpeed);
    for (const DeviceWordDecoder::Entry &e : DeviceWordDecoder::ofKind(decodedBody(m_core->previewResult),
                                                                       DeviceWordDecoder::Kind::AxisSpeed))
        QVERIFY(e.payload <= top);

    CommonApi::scene_width_rotia = 2.0;
    m_core->genPreviewData(param, {item}, false);
    QVERIFY(waitUntil([&] { return done.count() + failed.count() > 1; }, 60000));
    QCOMPARE(done.count(), 1);
    const QString reason = failed.first().first().toString();
    QVERIFY2(reason.contains(QStringLiteral("$CF07")) && reason.contains(QStringLiteral("$M308")), qPrintable(reason));
}

void TestJobGate::rotaryRampsStayWithinTheCoordinates_data()
{
    QTest::addColumn<QString>("acceleration");
    QTest::addColumn<bool>("sent");
    // 1e-6 mm/s² ramped over millions of millimetres: the ramp points wrapped in 23 bits.
    QTest::newRow("1e-6") << "0.000001" << false;
    QTest::newRow("0.01") << "0.01" << false;
    QTest::newRow("1000") << "1000" << true;
}

// Every point of a rotary ramp lies within the board's coordinates, or the job is refused.
void TestJobGate::rotaryRampsStayWithinTheCoordinates()
{
    QFETCH(QString, acceleration);
    QFETCH(bool, sent);
    QGraphicsItem *item = squareOnBoard({{QStringLiteral("$M307"), 1}, {QStringLiteral("$M310"), acceleration}});
    MARK_PARAM p = m_core->getBaseParam(item);
    p.mspeed = 40;
    m_core->setBaseParam(item, p);
    QString reason;
    const QByteArray job = markJob({item}, &reason, 1);
    if (!sent) {
        QVERIFY2(job.isEmpty(), "a ramp past the coordinates was sent");
        QVERIFY2(reason.contains(QStringLiteral("$M310")), qPrintable(reason));
        return;
    }
    QVERIFY2(!job.isEmpty(), qPrintable(reason));
    // The ramp's points run from the square's corners: none lies far outside the square.
    qsizetype marks = 0;
    for (const DeviceWordDecoder::Entry &e : DeviceWordDecoder::ofKind(decodedBody(job), DeviceWordDecoder::Kind::Mark)) {
        ++marks;
        QVERIFY2(e.y < 0x10000 * 2, qPrintable(QString::number(e.y)));
    }
    QVERIFY(marks > 4);
}

// The frame sent ahead of a job on a pointer board went out for a job the gate then refused.
void TestJobGate::refusedJobSendsNoFrame()
{
    QGraphicsItem *item = addShape(QStringLiteral("path"));
    QSignalSpy done(m_core, &Gravcore::genPDataFinish);
    QSignalSpy failed(m_core, &Gravcore::genPDataFailed);
    m_core->genPreviewProject(s_genDataParam(), {item}, false);
    QVERIFY(waitUntil([&] { return done.count() + failed.count() > 0; }, 60000));
    QCOMPARE(done.count(), 1); // as made, its frame goes

    MARK_PARAM p = m_core->getBaseParam(item);
    p.repeat = 1e9;
    m_core->setBaseParam(item, p);
    m_core->genPreviewProject(s_genDataParam(), {item}, false);
    QVERIFY(waitUntil([&] { return done.count() + failed.count() > 1; }, 60000));
    QCOMPARE(done.count(), 1);
    QVERIFY2(failed.first().first().toString().contains(QStringLiteral("加工次数")),
             qPrintable(failed.first().first().toString()));
    QVERIFY(m_core->previewResult.isEmpty());
}

void TestJobGate::requestAndPassCountsHaveTheirLimits()
{
    QGraphicsItem *item = addShape(QStringLiteral("path"));
    QSignalSpy failed(m_core, &Gravcore::genMDataFailed);
    s_genDataParam param;
    param.bPlate = 2000000;
    m_core->genMarkData(param, {item}, true);
    QVERIFY(failed.wait(20000));
    QVERIFY2(failed.first().first().toString().contains(QStringLiteral("2000000")),
             qPrintable(failed.first().first().toString()));
    param.bPlate = 1;
    param.plateDiam = std::numeric_limits<double>::quiet_NaN();
    m_core->genMarkData(param, {item}, true);
    QVERIFY(failed.wait(20000));

    QVERIFY(Gravcore::passRefusal(0).isEmpty());
    QVERIFY(Gravcore::passRefusal(999).isEmpty());
    QVERIFY(Gravcore::passRefusal(1000000).isEmpty());
    QVERIFY(!Gravcore::passRefusal(1000001).isEmpty());
}

// A power table that maps full power past 100 % made the bitmap's 8-bit level 382.
void TestJobGate::bitmapPowerStaysWithinFullScale()
{
    QGraphicsItem *item = addShape(QStringLiteral("img"));
    s_imageParam ip = m_core->getImgParam(item);
    ip.imgMode = 0; // grey: every level from the minimum to the maximum power
    m_core->setImgParam(item, ip);
    MARK_PARAM p = m_core->getBaseParam(item);
    p.powerMin = 0;
    p.powerMax = 100;
    m_core->setBaseParam(item, p);
    CommonApi::GlobalSource1PM = {{0, 0.0}, {100, 150.0}};
    QString reason;
    const QByteArray job = markJob({item}, &reason);
    QVERIFY2(!job.isEmpty(), qPrintable(reason));
    int top = 0;
    for (const DeviceWordDecoder::Entry &e : DeviceWordDecoder::ofKind(decodedBody(job), DeviceWordDecoder::Kind::Mark))
        top = qMax(top, e.power);
    QCOMPARE(top, 255);
}

// Memory running out on the layer threads of a layered bitmap aborted the program; on the
// generation's own thread it left the job, and every later one, unfinished.
void TestJobGate::generationOutOfMemoryEndsAsFailedJob()
{
#ifdef VARNEX_NO_NEW_FIXTURE
    QSKIP("the sanitizers replace operator new");
#else
    // A gradient whose layer outlines run to thousands of points (32 KB and more each); below the
    // size whose preview is made on the pool.
    QImage big(1400, 1400, QImage::Format_RGB32);
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x)
            big.setPixel(x, y, qRgb(x * 255 / 1400, x * 255 / 1400, x * 255 / 1400));
    const QString path = TestEnvironment::root() + QStringLiteral("/big.png");
    QVERIFY(big.save(path));
    QGraphicsItem *item = m_core->addImgToScene(path);
    QVERIFY(item);
    s_imageParam ip = m_core->getImgParam(item);
    ip.imgMode = 0;
    ip.bLamination = true;
    ip.laminationSize = 16;
    m_core->setImgParam(item, ip);
    QSignalSpy failed(m_core, &Gravcore::genMDataFailed);
    QSignalSpy done(m_core, &Gravcore::genMDataFinish);
    g_failFrom = 32 << 10;
    m_core->genMarkData(s_genDataParam(), {item}, true);
    const bool ended = waitUntil([&] { return failed.count() + done.count() > 0; }, 60000);
    g_failFrom = 0;
    QVERIFY2(ended, "the job neither failed nor finished");
    QCOMPARE(done.count(), 0);
    QCOMPARE(failed.first().first().toString(), QStringLiteral("生成加工数据时内存不足，加工已取消"));

    // The facade takes the next job.
    QString reason;
    QVERIFY2(!markJob({addShape(QStringLiteral("path"))}, &reason).isEmpty(), qPrintable(reason));
#endif
}

VARNEX_TEST_MAIN(TestJobGate)
#include "tst_jobgate.moc"
