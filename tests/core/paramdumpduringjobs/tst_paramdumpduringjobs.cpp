#include "Gravcore.h"
#include "TestEnvironment.h"

#include <QGraphicsItem>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

// Parameter dumps replace the device values on the GUI thread while jobs are generated: every job
// must be built from the one set of values in force when it was requested, whatever lands after.
class TestParamDumpDuringJobs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestEnvironment::threadedPool(); }
    void init();
    void cleanup();

    void jobsKeepTheValuesOfTheirRequest();

private:
    enum Kind { Mark, Preview };
    static constexpr int kDumps = 4;

    static QMap<QString, QVariant> dump(int k);
    static QMap<int, double> powerTable(int k);
    void apply(int k);
    void request(Kind kind);
    QByteArray generateQuietly(Kind kind);

    Gravcore *m_core = nullptr;
    QList<QGraphicsItem *> m_items;
    int m_inForce = 0;
};

// Each dump changes values read at different points of both jobs: light 1's jump values, its
// correction offset and power table (mark), the pointer's speed, power and offset (preview). The
// field scale stays: previews take it from the last mark job, not from their request.
QMap<QString, QVariant> TestParamDumpDuringJobs::dump(int k)
{
    return {{"$130", 100},           {"$LATY", 1},            {"$CF07", 1},        {"$CF08", 1},
            {"$OF00", 0.5 * k},       {"$OF01", -0.25 * k},    {"$L101", 2000 + 100 * k},
            {"$L105", 100 + 10 * k},  {"$L108", 50 + k},       {"$L109", -20 - k},  {"$L110", 30 + k},
            {"$L300", 1000 + 50 * k}, {"$L302", 40 + 5 * k},   {"$L303", 20},       {"$CF11", 1 + 0.02 * k},
            {"$CF12", 1},             {"$OF04", 0.3 * k},      {"$OF05", 0},        {"$FRTY", 2}};
}

QMap<int, double> TestParamDumpDuringJobs::powerTable(int k)
{
    QMap<int, double> t;
    for (int p = 0; p <= 100; p += 5)
        t.insert(p, qMin(100.0, p * (0.5 + 0.1 * k)));
    return t;
}

void TestParamDumpDuringJobs::init()
{
    m_core = new Gravcore;
    m_core->CreateGraphicsView();
    apply(0);
    m_items.clear();
    for (int i = 0; i < 60; ++i) {
        QPainterPath p;
        p.addEllipse(0, 0, 300 + 7 * i, 200 + 5 * i);
        QGraphicsItem *item = m_core->addScenePathItem(p, true);
        item->moveBy((i % 10 - 5) * 400, (i / 10 - 3) * 400);
        m_items.append(item);
    }
}

void TestParamDumpDuringJobs::cleanup()
{
    delete m_core;
    m_core = nullptr;
}

void TestParamDumpDuringJobs::apply(int k)
{
    m_inForce = k;
    m_core->setGlobaDevParam(dump(k));
    m_core->setSource1PM(powerTable(k));
}

void TestParamDumpDuringJobs::request(Kind kind)
{
    if (kind == Mark)
        m_core->genMarkData(s_genDataParam(), m_items, true);
    else
        m_core->genPreviewData(s_genDataParam(), m_items, false);
}

QByteArray TestParamDumpDuringJobs::generateQuietly(Kind kind)
{
    QSignalSpy done(m_core, kind == Mark ? &Gravcore::genMDataFinish : &Gravcore::genPDataFinish);
    request(kind);
    if (!done.wait(120000))
        return QByteArray();
    return kind == Mark ? m_core->markResult : m_core->previewResult;
}

void TestParamDumpDuringJobs::jobsKeepTheValuesOfTheirRequest()
{
    // What each kind of job gives with each dump when nothing changes meanwhile.
    QByteArray expected[2][kDumps];
    for (int k = 0; k < kDumps; ++k) {
        apply(k);
        for (Kind kind : {Mark, Preview}) {
            expected[kind][k] = generateQuietly(kind);
            QVERIFY(!expected[kind][k].isEmpty());
        }
    }
    for (Kind kind : {Mark, Preview})
        for (int k = 1; k < kDumps; ++k)
            QVERIFY2(expected[kind][k] != expected[kind][k - 1], "every dump must show in the job");

    // Dumps stream in from the event loop while jobs run; each job is requested as the last one
    // finishes, every third one right after a request it replaces (which then never finishes).
    int next = 0;
    QTimer stream;
    stream.setInterval(0);
    connect(&stream, &QTimer::timeout, this, [&] { apply(next++ % kDumps); });

    constexpr int kJobs = 24;
    int requested = 0;
    int finished = 0;
    QList<QString> mismatches;
    int valuesAtRequest = 0;
    Kind kindRequested = Mark;
    auto issue = [&] {
        kindRequested = requested % 2 == 0 ? Mark : Preview;
        if (requested % 3 == 2) {
            request(kindRequested == Mark ? Preview : Mark);
            apply(next++ % kDumps);
        }
        valuesAtRequest = m_inForce;
        request(kindRequested);
        ++requested;
        // Lands while the job is under way: its finish can only arrive through the event loop.
        apply(next++ % kDumps);
    };
    auto done = [&](Kind kind) {
        const QByteArray got = kind == Mark ? m_core->markResult : m_core->previewResult;
        if (kind != kindRequested)
            mismatches.append(QStringLiteral("job %1 finished as the wrong kind").arg(finished));
        else if (got != expected[kind][valuesAtRequest])
            mismatches.append(QStringLiteral("job %1 (%2) differs from the job of dump %3")
                                  .arg(finished)
                                  .arg(kind == Mark ? "mark" : "preview")
                                  .arg(valuesAtRequest));
        if (++finished < kJobs)
            issue();
        else
            stream.stop();
    };
    connect(m_core, &Gravcore::genMDataFinish, this, [&] { done(Mark); });
    connect(m_core, &Gravcore::genPDataFinish, this, [&] { done(Preview); });
    QSignalSpy failed(m_core, &Gravcore::genMDataFailed);
    QSignalSpy previewFailed(m_core, &Gravcore::genPDataFailed);

    stream.start();
    issue();
    QTRY_VERIFY_WITH_TIMEOUT(finished == kJobs || !failed.isEmpty() || !previewFailed.isEmpty(), 600000);
    QVERIFY(failed.isEmpty());
    QVERIFY(previewFailed.isEmpty());
    QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(QLatin1Char('\n'))));
}

VARNEX_TEST_MAIN(TestParamDumpDuringJobs)
#include "tst_paramdumpduringjobs.moc"
