#include "TestEnvironment.h"

#include "services/PoolWork.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <numeric>
#include <vector>

// Sets the global pool's thread count for one test and puts the old count back however it ends.
class PoolSize
{
public:
    explicit PoolSize(int threads) : m_saved(QThreadPool::globalInstance()->maxThreadCount())
    {
        QThreadPool::globalInstance()->setMaxThreadCount(threads);
    }
    ~PoolSize()
    {
        QThreadPool::globalInstance()->waitForDone();
        QThreadPool::globalInstance()->setMaxThreadCount(m_saved);
    }
    PoolSize(const PoolSize &) = delete;
    PoolSize &operator=(const PoolSize &) = delete;

private:
    int m_saved;
};

class TestPoolWork : public QObject
{
    Q_OBJECT
private slots:
    void everyIndexOnceAndInOrder_data();
    void everyIndexOnceAndInOrder();
    void shortWorkReturnsBeforeLateHelpers();
    void thrownWorkIsRethrownAfterTheHelpersLeft_data();
    void thrownWorkIsRethrownAfterTheHelpersLeft();
};

void TestPoolWork::everyIndexOnceAndInOrder_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("chunk");
    QTest::addColumn<int>("threads");
    QTest::newRow("nothing") << 0 << 16 << 4;
    QTest::newRow("one") << 1 << 16 << 4;
    QTest::newRow("less than a chunk") << 15 << 16 << 4;
    QTest::newRow("a chunk") << 16 << 16 << 4;
    QTest::newRow("many chunks and a rest") << 16 * 40 + 3 << 16 << 4;
    QTest::newRow("many chunks, one thread") << 16 * 40 + 3 << 16 << 1;
}

// Each index is handed out exactly once, and the collected parts join in the order of the indices.
void TestPoolWork::everyIndexOnceAndInOrder()
{
    QFETCH(int, count);
    QFETCH(int, chunk);
    QFETCH(int, threads);
    const PoolSize pool(threads);

    std::vector<std::atomic<int>> seen(static_cast<size_t>(count));
    std::atomic<bool> badStretch{false};
    PoolWork::forChunks(count, chunk, [&](qsizetype from, qsizetype to) {
        if (from >= to || to - from > chunk)
            badStretch = true;
        for (qsizetype i = from; i < to; ++i)
            seen[size_t(i)].fetch_add(1);
    });
    QVERIFY(!badStretch);
    for (int i = 0; i < count; ++i)
        QCOMPARE(seen[size_t(i)].load(), 1);

    const QList<int> joined = PoolWork::collect<int>(count, chunk, [](qsizetype from, qsizetype to, QList<int> &out) {
        for (qsizetype i = from; i < to; ++i) {
            if (i % 3 != 1) // some stretches give fewer than they are handed
                out.append(int(i));
        }
    });
    QList<int> expected;
    for (int i = 0; i < count; ++i) {
        if (i % 3 != 1)
            expected.append(i);
    }
    QCOMPARE(joined, expected);
}

// Work this short is done before most helpers wake: they must find it closed and leave, and the
// caller must neither wait for them nor let them run the work after it returned.
void TestPoolWork::shortWorkReturnsBeforeLateHelpers()
{
    const PoolSize pool(std::max(4, QThreadPool::globalInstance()->maxThreadCount()));
    for (int round = 0; round < 2000; ++round) {
        std::atomic<int> calls{0};
        std::atomic<qsizetype> next{0};
        qsizetype done = 0;
        PoolWork::alongside(3, [&] {
            calls.fetch_add(1);
            // One item, taken by whoever comes first.
            if (next.fetch_add(1) == 0)
                done = 1;
        });
        QCOMPARE(done, qsizetype(1));
        QVERIFY(calls.load() >= 1 && calls.load() <= 4);
    }
}

void TestPoolWork::thrownWorkIsRethrownAfterTheHelpersLeft_data()
{
    QTest::addColumn<bool>("onCaller");
    QTest::newRow("thrown on the calling thread") << true;
    QTest::newRow("thrown on a helper") << false;
}

// The helpers use the work and the caller's frame: however the work ends, none may still be inside
// it once alongside has returned or thrown, and an exception of a helper reaches the caller.
void TestPoolWork::thrownWorkIsRethrownAfterTheHelpersLeft()
{
    QFETCH(bool, onCaller);
    const PoolSize pool(std::max(4, QThreadPool::globalInstance()->maxThreadCount()));
    const QThread *caller = QThread::currentThread();
    std::atomic<int> inside{0};
    std::atomic<int> helpersIn{0};
    std::atomic<bool> thrown{false};
    // Waits for an event of the other threads; the deadline only keeps a broken run from hanging.
    const auto waitFor = [](const std::function<bool()> &happened) {
        QDeadlineTimer deadline(10000);
        while (!happened() && !deadline.hasExpired())
            QThread::yieldCurrentThread();
    };
    bool caught = false;
    try {
        PoolWork::alongside(3, [&] {
            inside.fetch_add(1);
            const bool mine = QThread::currentThread() == caller;
            if (!mine)
                helpersIn.fetch_add(1);
            if (mine == onCaller) {
                // Throw once a helper is inside, so that there is one to wait for.
                waitFor([&] { return helpersIn.load() > 0; });
                inside.fetch_sub(1);
                thrown = true;
                throw std::runtime_error("work failed");
            }
            // The others are still inside when the work throws, and leave only after it.
            waitFor([&] { return thrown.load(); });
            inside.fetch_sub(1);
        });
    } catch (const std::runtime_error &e) {
        caught = QByteArray(e.what()) == "work failed";
        QCOMPARE(inside.load(), 0);
    }
    QVERIFY(caught);
    QVERIFY(helpersIn.load() > 0);
}

VARNEX_TEST_MAIN(TestPoolWork)
#include "tst_poolwork.moc"
