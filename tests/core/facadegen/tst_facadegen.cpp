/*
 * Checks mark and preview generation through Gravcore: the buffers produced, the signals that
 * report them and the refusals. The outcome of a request arrives through the event loop, so tests
 * set up signal spies first, issue the request, wait, and then read markResult or previewResult.
 * Buffers with a head hold a NUL-padded JSON block of kHead bytes followed by 8-byte words, whose
 * ranges the JSON lists under "data"; offsets there count from the end of the head. The helpers in
 * the unnamed namespace take such a buffer apart.
 */
#include "Gravcore.h"
#include "TestEnvironment.h"

#include <QGraphicsItem>
#include <QGraphicsView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

#include <limits>

namespace {

constexpr int kHead = 10240;

QPainterPath squarePath(double side)
{
    QPainterPath p;
    p.addRect(0, 0, side, side);
    return p;
}

// Parses the JSON part of the head, cut at the first NUL since the parser would reject the padding
// as trailing garbage. A buffer that is empty or doesn't parse gives an empty object, whose values
// then read as 0 or empty arrays in the callers.
QJsonObject headOf(const QByteArray &buffer)
{
    const QByteArray head = buffer.left(kHead);
    const qsizetype end = head.indexOf('\0');
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(end < 0 ? head : head.left(end), &error);
    return error.error == QJsonParseError::NoError ? doc.object() : QJsonObject();
}

// True when the head is some JSON followed by NULs up to its full size. With 300 bytes of JSON,
// 9940 NULs must follow; a buffer shorter than the head can't reach that count and fails.
bool onlyNulAfterJson(const QByteArray &buffer)
{
    const QByteArray head = buffer.left(kHead);
    const qsizetype end = head.indexOf('\0');
    return end > 0 && head.mid(end).count('\0') == kHead - end;
}

// Needs at least 8 bytes. Callers look at the top byte with >> 56, which is the last byte of the
// buffer because words are little-endian.
quint64 lastWord(const QByteArray &buffer)
{
    return qFromLittleEndian<quint64>(buffer.constData() + buffer.size() - 8);
}

} // namespace

class TestFacadeGen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestEnvironment::threadedPool(); }
    void init();
    void cleanup();

    void markJobHasFixedHeadAndWords();
    void markHeadCarriesRequestValues_data();
    void markHeadCarriesRequestValues();
    void markProjectIsBareWords();
    void previewsEndInEndWord();
    void newerRequestPreemptsOlder();
    void oversizedHeadFailsClearly();
    void singleRunsMergeSoLargeJobsFit();
    void refusedJobReportsFailureNotFinish();

private:
    QList<QGraphicsItem *> addSquares(int count);
    QByteArray markFor(const s_genDataParam &param, const QList<QGraphicsItem *> &items);

    Gravcore *m_core = nullptr;
};

void TestFacadeGen::init()
{
    // A new core for each test function, so results, errors and scene items of one test can't
    // satisfy the checks of another.
    m_core = new Gravcore;
    m_core->CreateGraphicsView();
    m_core->setGlobaDevParam({{"$130", 100}, {"$LATY", 1}, {"$CF07", 1}, {"$CF08", 1}, {"$L101", 2000},
                              {"$L300", 1000}, {"$L303", 20}, {"$L302", 50}});
}

void TestFacadeGen::cleanup()
{
    delete m_core;
    m_core = nullptr;
}

QList<QGraphicsItem *> TestFacadeGen::addSquares(int count)
{
    QList<QGraphicsItem *> items;
    for (int i = 0; i < count; ++i) {
        QGraphicsItem *item = m_core->addScenePathItem(squarePath(500), true);
        // Integer arithmetic lays the squares out in rows of 20, 100 apart: item 0 moves by
        // (-1000, -1000), item 21 by (-900, -900). With sides of 500 the neighbours overlap.
        item->moveBy((i % 20 - 10) * 100, (i / 20 - 10) * 100);
        items.append(item);
    }
    return items;
}

// Runs one generation to its end and returns the buffer, or an empty one if no finish signal comes
// within 20 s, which is also what a refused job gives. The wait counts emissions that arrive while
// it runs, so the spy has to exist before the request.
QByteArray TestFacadeGen::markFor(const s_genDataParam &param, const QList<QGraphicsItem *> &items)
{
    QSignalSpy done(m_core, &Gravcore::genMDataFinish);
    m_core->genMarkData(param, items, true);
    if (!done.wait(20000))
        return QByteArray();
    return m_core->markResult;
}

void TestFacadeGen::markJobHasFixedHeadAndWords()
{
    const QList<QGraphicsItem *> items = addSquares(3);
    QSignalSpy progress(m_core, &Gravcore::genMDataProgress);
    QSignalSpy done(m_core, &Gravcore::genMDataFinish);
    m_core->genMarkData(s_genDataParam(), {}, false);
    QVERIFY(done.wait(20000));
    QCOMPARE(done.count(), 1);
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.last().first().toInt(), 100);

    const QByteArray buffer = m_core->markResult;
    QCOMPARE(m_core->m_markData, buffer);
    QVERIFY(buffer.size() > kHead);
    QVERIFY(onlyNulAfterJson(buffer));
    const QJsonObject head = headOf(buffer);
    QCOMPARE(head.value("ver").toInt(), 1);
    QCOMPARE(head.value("start").toInt(), kHead);
    // len counts the bytes after the head: 5 words would give 40 + 10240 = 10280, the buffer size.
    QCOMPARE(head.value("len").toInteger() + head.value("start").toInteger(), qint64(buffer.size()));
    QCOMPARE((buffer.size() - kHead) % 8, 0);
    QCOMPARE(head.value("time").toDouble(), m_core->getMarkEVTime());
    QVERIFY(m_core->getMarkEVTime() > 0);
    QVERIFY(m_core->lastGenerationError().isEmpty());

    // Every segment lies inside the word data.
    const QJsonArray segments = head.value("data").toArray();
    QVERIFY(!segments.isEmpty());
    for (const QJsonValue &v : segments) {
        const QJsonObject s = v.toObject();
        QVERIFY(s.value("start").toInteger() >= 0);
        QVERIFY(s.value("start").toInteger() + s.value("len").toInteger() <= head.value("len").toInteger());
    }
    QCOMPARE(lastWord(buffer) >> 56, quint64(0x18));

    // All shapes (false, empty list) equals the explicit list of the same shapes.
    QCOMPARE(markFor(s_genDataParam(), items), buffer);
}

void TestFacadeGen::markHeadCarriesRequestValues_data()
{
    QTest::addColumn<int>("planeType");
    QTest::addColumn<double>("diam");
    QTest::addColumn<int>("plates");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("cycle");
    QTest::newRow("flat") << 0 << 12.5 << 3 << 0 << 3;
    // Plane type 4 is written as mode 0 in a mark head, while the preview project head keeps the 4
    // (see previewsEndInEndWord).
    QTest::newRow("batch is flat") << 4 << 0.0 << 1 << 0 << 1;
    QTest::newRow("no plate count is one") << 0 << 20.0 << 0 << 0 << 1;
}

void TestFacadeGen::markHeadCarriesRequestValues()
{
    QFETCH(int, planeType);
    QFETCH(double, diam);
    QFETCH(int, plates);
    QFETCH(int, mode);
    QFETCH(int, cycle);
    const QList<QGraphicsItem *> items = addSquares(1);
    s_genDataParam p;
    p.planeType = planeType;
    p.plateDiam = diam;
    p.bPlate = plates;
    const QJsonObject head = headOf(markFor(p, items));
    QCOMPARE(head.value("mode").toInt(), mode);
    QCOMPARE(head.value("diam").toDouble(), diam);
    // Each row expects at least 1 here, so an empty head, which reads as 0, can't pass even though
    // mode 0 would match.
    QCOMPARE(head.value("cycle").toInt(), cycle);
}

void TestFacadeGen::markProjectIsBareWords()
{
    const QList<QGraphicsItem *> items = addSquares(2);
    const QByteArray withHead = markFor(s_genDataParam(), items);
    QSignalSpy done(m_core, &Gravcore::genMDataFinish);
    m_core->genMarkProject(s_genDataParam(), items, true);
    QVERIFY(done.wait(20000));
    // The head has no influence on the words, so cutting it off the full buffer must give the same
    // bytes.
    QCOMPARE(m_core->markResult, withHead.mid(kHead));
}

void TestFacadeGen::previewsEndInEndWord()
{
    const QList<QGraphicsItem *> items = addSquares(2);
    QSignalSpy progress(m_core, &Gravcore::genPDataProgress);
    QSignalSpy done(m_core, &Gravcore::genPDataFinish);
    // Watched to show that the preview runs don't report through the mark signal.
    QSignalSpy markDone(m_core, &Gravcore::genMDataFinish);

    m_core->genPreviewData(s_genDataParam(), items, true);
    QVERIFY(done.wait(20000));
    const QByteArray data = m_core->previewResult;
    QVERIFY(data.size() >= 8);
    QCOMPARE(data.size() % 8, 0);
    QCOMPARE(lastWord(data) >> 56, quint64(0x18));
    QCOMPARE(progress.last().first().toInt(), 100);

    s_genDataParam p;
    p.planeType = 4;
    p.plateDiam = 8;
    m_core->genPreviewProject(p, items, true);
    // The spy already holds one emission; wait() returns true for a further one, so this isn't
    // satisfied by the first preview.
    QVERIFY(done.wait(20000));
    const QByteArray project = m_core->previewResult;
    QVERIFY(onlyNulAfterJson(project));
    const QJsonObject head = headOf(project);
    QCOMPARE(head.value("mode").toInt(), 4);
    QCOMPARE(head.value("diam").toDouble(), 8.0);
    QCOMPARE(head.value("cycle").toInt(), 1);
    const QJsonArray segments = head.value("data").toArray();
    QVERIFY(!segments.isEmpty());
    // The segments cover the words one after the other.
    qint64 covered = 0;
    for (const QJsonValue &v : segments) {
        QCOMPARE(v.toObject().value("start").toInteger(), covered);
        // Lengths of 16 and 24 would need starts 0 and 16 and end at 40, making the buffer 10280
        // bytes.
        covered += v.toObject().value("len").toInteger();
    }
    QCOMPARE(covered + kHead, qint64(project.size()));
    QCOMPARE(markDone.count(), 0);
}

void TestFacadeGen::newerRequestPreemptsOlder()
{
    const QList<QGraphicsItem *> items = addSquares(40);
    const QByteArray expected = markFor(s_genDataParam(), items.mid(0, 3));
    // Cleared so that the result of the reference run can't pass for the result of the last
    // request.
    m_core->markResult.clear();

    QSignalSpy done(m_core, &Gravcore::genMDataFinish);
    // Issued back to back without waiting. The three lists differ in length, so the bytes show
    // which request was finished.
    m_core->genMarkData(s_genDataParam(), items, true);
    m_core->genMarkData(s_genDataParam(), items.mid(0, 5), true);
    m_core->genMarkData(s_genDataParam(), items.mid(0, 3), true);
    QVERIFY(done.wait(20000));
    // Give any dropped request time to report by mistake.
    QTest::qWait(300);
    QCOMPARE(done.count(), 1);
    QCOMPARE(m_core->markResult, expected);
}

// A job too large for its head was reported through genMDataFinish with an empty buffer.
void TestFacadeGen::oversizedHeadFailsClearly()
{
    // Shapes that repeat keep a range each, so 400 of them cannot be described in the head.
    const QList<QGraphicsItem *> items = addSquares(400);
    for (QGraphicsItem *item : items) {
        MARK_PARAM p = m_core->getBaseParam(item);
        p.repeat = 2;
        m_core->setBaseParam(item, p);
    }
    QSignalSpy done(m_core, &Gravcore::genMDataFinish);
    QSignalSpy failed(m_core, &Gravcore::genMDataFailed);
    m_core->genMarkData(s_genDataParam(), items, true);
    QVERIFY(failed.wait(60000));
    QCOMPARE(done.count(), 0);
    QVERIFY(m_core->markResult.isEmpty());
    QVERIFY(failed.first().first().toString().contains(QStringLiteral("10240")));
    QCOMPARE(m_core->lastGenerationError(), failed.first().first().toString());

    // The bare-word form has no head to overflow.
    m_core->genMarkProject(s_genDataParam(), items, true);
    QVERIFY(done.wait(60000));
    // Still the one failure from before: the run without a head succeeds with the same shapes and
    // clears the error text.
    QCOMPARE(failed.count(), 1);
    QVERIFY(!m_core->markResult.isEmpty());
    QVERIFY(m_core->lastGenerationError().isEmpty());
}

void TestFacadeGen::singleRunsMergeSoLargeJobsFit()
{
    const QList<QGraphicsItem *> items = addSquares(400);
    MARK_PARAM twice = m_core->getBaseParam(items.at(7));
    // One shape of 400 repeats, so the shapes before it and those after it can merge into long
    // ranges.
    twice.repeat = 2;
    m_core->setBaseParam(items.at(7), twice);

    const QByteArray buffer = markFor(s_genDataParam(), items);
    QVERIFY2(!buffer.isEmpty(), qPrintable(m_core->lastGenerationError()));
    const QJsonObject head = headOf(buffer);
    const QJsonArray segments = head.value("data").toArray();
    QVERIFY(segments.size() < 10);

    // Ranges that run once are contiguous and together with the repeated one cover every word.
    qint64 next = 0;
    int repeated = 0;
    for (const QJsonValue &v : segments) {
        const QJsonObject s = v.toObject();
        const qint64 start = s.value("start").toInteger();
        // A start beyond next would leave words that no range covers; an earlier start is allowed
        // here. Ranges (0, 80), (80, 16), (96, 64) move next to 80, 96 and 160.
        QVERIFY(start <= next);
        if (s.value("times").toDouble() == 2.0)
            ++repeated;
        else
            QCOMPARE(s.value("times").toDouble(), 1.0);
        next = qMax(next, start + s.value("len").toInteger());
    }
    QCOMPARE(repeated, 1);
    QCOMPARE(next, head.value("len").toInteger());
}

// A failed generation was reported through genMDataFinish with an empty buffer, and a hatch that
// needed too many lines was dropped so the shape was marked without its fill.
void TestFacadeGen::refusedJobReportsFailureNotFinish()
{
    const QList<QGraphicsItem *> items = addSquares(2);
    fillParam dense = fillParam::newShapeDefault();
    dense.enableFill = true;
    // At this spacing the square would need more lines than the hatcher accepts, which is what
    // makes the job fail.
    dense.dist = 1e-6f;
    m_core->setFillParam(items.at(1), dense, true, 1);

    QSignalSpy done(m_core, &Gravcore::genMDataFinish);
    QSignalSpy failed(m_core, &Gravcore::genMDataFailed);
    m_core->genMarkData(s_genDataParam(), items, true);
    QVERIFY(failed.wait(20000));
    const QString reason = failed.first().first().toString();
    // Named where its position fields show it, not in canvas coordinates.
    m_core->setItemXY(items.at(1), 12.5, -7.25, true, true, 0);
    const s_itemPropety shown = m_core->getItemPropety(items.at(1));
    // Makes sure the displayed position is the one just set, so that the message below is compared
    // with known numbers.
    QCOMPARE(QStringLiteral("%1, %2").arg(shown.x, 0, 'f', 2).arg(shown.y, 0, 'f', 2), QStringLiteral("12.50, -7.25"));
    m_core->genMarkData(s_genDataParam(), items, true);
    QVERIFY(failed.wait(20000));
    const QString moved = failed.last().first().toString();
    // Objects are counted from 1 in the message, so items.at(1) is the second.
    QVERIFY2(moved.startsWith(QStringLiteral("第2个对象（矢量路径，位于 12.50, -7.25 mm）的填充1（间距 ")), qPrintable(moved));
    QVERIFY2(reason.startsWith(QStringLiteral("第2个对象（矢量路径，位于 ")) && reason != moved, qPrintable(reason));
    QCOMPARE(m_core->lastGenerationError(), moved);
    QVERIFY(m_core->markResult.isEmpty());
    // Runs the event loop a little longer so a late finish signal would be counted.
    QTest::qWait(100);
    QCOMPARE(done.count(), 0);

    // The pointer preview traces outlines and is not refused.
    QSignalSpy previewDone(m_core, &Gravcore::genPDataFinish);
    QSignalSpy previewFailed(m_core, &Gravcore::genPDataFailed);
    m_core->genPreviewData(s_genDataParam(), items, true);
    QVERIFY(previewDone.wait(20000));
    QCOMPARE(previewFailed.count(), 0);

    dense.dist = 50;
    m_core->setFillParam(items.at(1), dense, true, 1);
    m_core->genMarkData(s_genDataParam(), items, true);
    QVERIFY(done.wait(20000));
    QVERIFY(!m_core->markResult.isEmpty());
    QVERIFY(m_core->lastGenerationError().isEmpty());
    QCOMPARE(failed.count(), 2);

    // A shape placed at a position that is not a number refuses the preview too.
    items.at(0)->setPos(std::numeric_limits<double>::quiet_NaN(), 0);
    m_core->genPreviewData(s_genDataParam(), items, true);
    QVERIFY(previewFailed.wait(20000));
    QVERIFY2(previewFailed.first().first().toString().startsWith(QStringLiteral("第1个对象（矢量路径）的坐标不是有限的数值")),
             qPrintable(previewFailed.first().first().toString()));
    // Still the single finish from the outline preview: the refused preview reports through the
    // failure signal alone.
    QCOMPARE(previewDone.count(), 1);
}

VARNEX_TEST_MAIN(TestFacadeGen)
#include "tst_facadegen.moc"
