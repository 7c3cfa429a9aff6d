/*
 * Checks that MatchWorkers::run calls its body once for each index from 0 to count - 1 and returns
 * when all the calls are done. The tests use it with and without a Session, a scoped object held
 * around one or more runs, and cover parallel items, runs started inside other runs, two calling
 * threads and exceptions. The counters are atomic because items run on several threads at once,
 * and they are read after run has returned.
 */
#include <QtTest>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include <opencv2/core.hpp>

#include "MatchWorkers.h"

namespace {

// Counts of each item's calls after a run of count items.
std::vector<int> callsOf(int count, bool inSession)
{
    // Sized once and never grown, since atomics can be neither copied nor moved. For the same
    // reason the counts are copied into a plain vector at the end.
    std::vector<std::atomic<int>> calls(static_cast<size_t>(std::max(count, 0)));
    const auto body = [&](int i) { calls[static_cast<size_t>(i)].fetch_add(1); };
    if (inSession) {
        // The session must stay in scope for the whole run, so the call sits inside the same
        // block.
        const MatchWorkers::Session session;
        MatchWorkers::run(count, body);
    } else {
        MatchWorkers::run(count, body);
    }
    std::vector<int> out;
    for (const std::atomic<int> &c : calls)
        out.push_back(c.load());
    return out;
}

} // namespace

class TestMatchWorkers : public QObject
{
    Q_OBJECT

private slots:
    // Fixes the thread count for the whole test, whatever the machine has; a negative value
    // afterwards gives OpenCV its default back.
    void initTestCase() { cv::setNumThreads(4); }
    void cleanupTestCase() { cv::setNumThreads(-1); }

    void everyItemRunsOnce_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("inSession");
        for (const int count : {0, 1, 2, 5, 1000})
            for (const bool inSession : {true, false})
                QTest::addRow("%d items, %s", count, inSession ? "in a session" : "outside") << count << inSession;
    }
    void everyItemRunsOnce()
    {
        QFETCH(int, count);
        QFETCH(bool, inSession);
        // Repeated because a lost or doubled item depends on thread timing and may not show in one
        // run. A count of 0 must give an empty list.
        for (int round = 0; round < 20; ++round)
            QCOMPARE(callsOf(count, inSession), std::vector<int>(static_cast<size_t>(count), 1));
    }

    // Two items that each wait for the other can only end if they run side by side.
    void itemsRunSideBySide()
    {
        const MatchWorkers::Session session;
        QVERIFY(MatchWorkers::threads() >= 2);
        for (int round = 0; round < 50; ++round) {
            std::atomic<int> started {0};
            bool met[2] = {false, false};
            MatchWorkers::run(2, [&](int i) {
                started.fetch_add(1);
                const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
                // The deadline makes a serial run fail instead of hang: the first item would give
                // up after 20 s with started still at 1.
                while (started.load() < 2 && std::chrono::steady_clock::now() < until)
                    std::this_thread::yield();
                met[i] = started.load() == 2;
            });
            // Both flags are needed, since in a serial run the second item would find started at 2
            // and pass.
            QVERIFY(met[0] && met[1]);
        }
    }

    // A run from inside an item, and runs of two threads at once, each go elsewhere and still end.
    void nestedAndConcurrentRunsEnd()
    {
        std::atomic<int> inner {0};
        {
            const MatchWorkers::Session session;
            // Each of the 8 outer items waits for 16 inner ones, which would block for good if the
            // inner run needed the workers that are busy with the outer one.
            MatchWorkers::run(8, [&](int) { MatchWorkers::run(16, [&](int) { inner.fetch_add(1); }); });
        }
        QCOMPARE(inner.load(), 8 * 16);

        std::atomic<int> total {0};
        const auto matchLoop = [&] {
            const MatchWorkers::Session session;
            for (int k = 0; k < 200; ++k)
                MatchWorkers::run(10, [&](int) { total.fetch_add(1); });
        };
        std::thread other(matchLoop);
        matchLoop();
        // Joined before total is read, so the 2000 calls from each thread are all in.
        other.join();
        QCOMPARE(total.load(), 2 * 200 * 10);
    }

    void anItemsExceptionReachesTheCaller()
    {
        const MatchWorkers::Session session;
        std::atomic<int> ran {0};
        bool thrown = false;
        try {
            MatchWorkers::run(40, [&](int i) {
                // Counted before the throw, so item 17 is included in the 40 expected below. The
                // total also shows that one failing item does not cancel the others.
                ran.fetch_add(1);
                if (i == 17)
                    throw std::runtime_error("item 17");
            });
        } catch (const std::runtime_error &e) {
            thrown = QByteArray(e.what()) == "item 17";
        }
        QVERIFY(thrown);
        QCOMPARE(ran.load(), 40);
        // The workers take the next run as before.
        QCOMPARE(callsOf(100, true), std::vector<int>(100, 1));
    }
};

QTEST_GUILESS_MAIN(TestMatchWorkers)
#include "tst_matchworkers.moc"
