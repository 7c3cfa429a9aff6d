/*
 * Installs the process-wide log handler, logs through Qt's message functions and reads the day's
 * file back from disk. The handler and its folder are shared by the tests, and the file keeps its
 * lines from one test to the next, so tests compare with an earlier line count or look at the last
 * lines. Uninstalling flushes, which is why many tests do it before reading. The rest covers the
 * deletion of old files, the limits on repeated warnings and file size, the echo to standard
 * output and the export.
 */
#include "TestEnvironment.h"

#include "LogHandler.h"
#include "LogHandlerPrivate.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What the process writes to standard output while body runs.
template<typename Body>
QByteArray capturedStdout(Body body)
{
    QTemporaryFile sink;
    if (!sink.open())
        return "capture failed";
    // Text buffered before the switch must go to the real output first, or it would end up in the
    // capture.
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    // Switching the descriptor rather than the stream catches output however it is written,
    // through stdio or straight to the descriptor.
    dup2(sink.handle(), STDOUT_FILENO);
    body();
    // What body left in the stdio buffer has to reach the file before the descriptor is switched
    // back.
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    // The duplicated descriptor shares its offset with the file's handle, so after body it stands
    // at the end of the captured text; without the seek readAll() would return nothing.
    sink.seek(0);
    return sink.readAll();
}

} // namespace

class TestLogHandler : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void dateIsReadAfterTheFirstDoubleUnderscore_data();
    void dateIsReadAfterTheFirstDoubleUnderscore();
    void oldFilesDeletedAtInstall();
    void linesCarryTimeLevelSourceAndMessage();
    void errorsReachDiskWithoutWaitingForFlush();
    void threadsNeverInterleaveLines();
    void reinstallAppendsToTodaysFile();
    void repeatedWarningsAreCountedNotWritten();
    void fullFileIsMovedAside();
    void standardOutputGetsMessagesOnlyWhenAsked();
    void exportCopiesTodaysLogOrSaysWhy_data();
    void exportCopiesTodaysLogOrSaysWhy();

private:
    static QString todayPath();
    static QStringList fileLines();
};

// Qt Test runs this after each test function and each data row, also after a failed check has
// returned early, so no test starts with the handler installed or the echo on. Tests that
// uninstall by themselves make this a second uninstall, which must do no harm.
void TestLogHandler::cleanup()
{
    LogHandler::Get().uninstallMessageHandler();
    LogHandler::Get().setEchoToStdout(false);
}

QString TestLogHandler::todayPath()
{
    return LogHandlerPrivate::logFolder() + QLatin1Char('/') + LogHandlerPrivate::todayFileName();
}

// Reads from disk, so it sees only what has been flushed. A file that cannot be opened gives an
// empty list, and empty lines are left out.
QStringList TestLogHandler::fileLines()
{
    QFile f(todayPath());
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TestLogHandler::dateIsReadAfterTheFirstDoubleUnderscore_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDate>("date");
    QTest::newRow("log file") << "PellixMark__2026-11-14.txt" << QDate(2026, 11, 14);
    QTest::newRow("other prefix") << "Other__2026-01-02.txt" << QDate(2026, 1, 2);
    QTest::newRow("first double underscore") << "a__2026-01-02__2020-01-01.txt" << QDate(2026, 1, 2);
    QTest::newRow("no marker") << "notes.txt" << QDate();
    QTest::newRow("no date") << "PellixMark__today.txt" << QDate();
}

void TestLogHandler::dateIsReadAfterTheFirstDoubleUnderscore()
{
    QFETCH(QString, name);
    QFETCH(QDate, date);
    const QDateTime got = LogHandlerPrivate::getDateFromFileName(name);
    // Validity is compared first; a name without a date must give an invalid QDateTime, not some
    // default day.
    QCOMPARE(got.isValid(), date.isValid());
    if (date.isValid()) {
        QCOMPARE(got.date(), date);
        QCOMPARE(got.time(), QTime(0, 0));
    }
}

void TestLogHandler::oldFilesDeletedAtInstall()
{
    QDir().mkpath(LogHandlerPrivate::logFolder());
    const QDate today = QDate::currentDate();
    auto make = [](const QString &name) {
        QFile f(LogHandlerPrivate::logFolder() + QLatin1Char('/') + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
    };
    // 31 days back is deleted and 30 days back is kept, so these two names pin the limit from both
    // sides. They are reckoned from today because the clean-up goes by the current date.
    const QString old = "PellixMark__" + today.addDays(-31).toString("yyyy-MM-dd") + ".txt";
    // Another prefix does not protect a file: the date in the name decides.
    const QString foreignOld = "Other__" + today.addDays(-40).toString("yyyy-MM-dd") + ".txt";
    const QString edge = "PellixMark__" + today.addDays(-30).toString("yyyy-MM-dd") + ".txt";
    make(old);
    make(foreignOld);
    make(edge);
    // Neither this name nor the next holds a date, and a file whose age is unknown must stay.
    make(QStringLiteral("notes.txt"));
    make(QStringLiteral("PellixMark__garbage.txt"));

    LogHandler::Get().installMessageHandler();
    const QStringList left = QDir(LogHandlerPrivate::logFolder()).entryList(QDir::Files);
    QVERIFY(!left.contains(old));
    QVERIFY(!left.contains(foreignOld));
    QVERIFY(left.contains(edge));
    QVERIFY(left.contains(QStringLiteral("notes.txt")));
    QVERIFY(left.contains(QStringLiteral("PellixMark__garbage.txt")));
    QVERIFY(left.contains(LogHandlerPrivate::todayFileName()));
}

void TestLogHandler::linesCarryTimeLevelSourceAndMessage()
{
    LogHandler::Get().installMessageHandler();
    // The %1 must reach the file as it is; a line put together with chained QString::arg() calls
    // could take it for a place marker and fill it in.
    qWarning("literal %1 stays");
    qInfo() << "info line";
    // The wait runs the event loop, which the timed flush needs in order to happen.
    QTRY_VERIFY_WITH_TIMEOUT(fileLines().size() >= 2, 30000); // the one-second flush

    const QStringList lines = fileLines();
    // Groups: 1 is the level, padded to five characters so that the columns line up, 2 the source
    // file, 3 its line, 4 the message. The file name may be empty here, since Qt does not pass it
    // in every build.
    const QRegularExpression shape(QStringLiteral(
        R"(^\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\] \[(DEBUG|WARN |ERROR|FATAL|INFO )\] \[([^:\]]*): (\d+)\] (.*)$)"));
    const auto warn = shape.match(lines.at(lines.size() - 2));
    QVERIFY2(warn.hasMatch(), qPrintable(lines.at(lines.size() - 2)));
    QCOMPARE(warn.captured(1), QStringLiteral("WARN "));
    QCOMPARE(warn.captured(4), QStringLiteral("literal %1 stays"));
    const auto info = shape.match(lines.last());
    QVERIFY(info.hasMatch());
    QCOMPARE(info.captured(1), QStringLiteral("INFO "));
    // Expects the bare file name without folders. Qt passes file and line in release builds only
    // when QT_MESSAGELOGCONTEXT is defined.
    QCOMPARE(info.captured(2), QStringLiteral("tst_loghandler.cpp"));
    QVERIFY(info.captured(3).toInt() > 0);
}

void TestLogHandler::errorsReachDiskWithoutWaitingForFlush()
{
    LogHandler::Get().installMessageHandler();
    qCritical() << "board did not answer";
    // No event loop runs here, so only an immediate flush can have put it on disk.
    QVERIFY(fileLines().last().contains(QStringLiteral("[ERROR]")));
    QVERIFY(fileLines().last().endsWith(QStringLiteral("board did not answer")));
}

void TestLogHandler::threadsNeverInterleaveLines()
{
    LogHandler::Get().installMessageHandler();
    // Lines of earlier tests are already on disk, because cleanup() uninstalled the handler; the
    // count therefore marks where this test's lines begin.
    const int before = fileLines().size();
    QList<QThread *> threads;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value, as the loop changes it while the threads run.
        threads.append(QThread::create([t] {
            for (int i = 0; i < 200; ++i)
                qDebug("thread %d message %d end", t, i);
        }));
        threads.last()->start();
    }
    for (QThread *th : threads) {
        // Each thread must have ended before it is deleted, and all of them before the handler is
        // uninstalled, or late messages would miss the file.
        th->wait();
        delete th;
    }
    LogHandler::Get().uninstallMessageHandler(); // flushes
    const QStringList lines = fileLines().mid(before);
    // 4 threads with 200 messages each. All are expected although they come from one place in the
    // code, so debug messages are not held back as repeated warnings are.
    QCOMPARE(lines.size(), 800);
    const QRegularExpression whole(QStringLiteral(R"(\[DEBUG\] \[.*\] thread \d message \d+ end$)"));
    QList<int> lastPerThread(4, -1);
    for (const QString &line : lines) {
        QVERIFY2(whole.match(line).hasMatch(), qPrintable(line));
        // "thread 2 message 17 end" becomes "2", "message", "17", "end": part 0 is the thread and
        // part 2 the message number.
        const QStringList parts = line.section(QStringLiteral("thread "), 1).split(QLatin1Char(' '));
        const int t = parts.at(0).toInt();
        const int i = parts.at(2).toInt();
        // Starting from -1, the first number must be 0 and each later one the next, so a lost,
        // doubled or swapped line fails. Lines of different threads may alternate freely.
        QCOMPARE(i, lastPerThread[t] + 1); // each thread's lines keep their order
        lastPerThread[t] = i;
    }
}

void TestLogHandler::reinstallAppendsToTodaysFile()
{
    LogHandler::Get().installMessageHandler();
    qDebug() << "first run";
    LogHandler::Get().uninstallMessageHandler();
    const int count = fileLines().size();
    LogHandler::Get().installMessageHandler();
    LogHandler::Get().installMessageHandler(); // a second install changes nothing
    qDebug() << "second run";
    LogHandler::Get().uninstallMessageHandler();
    const QStringList lines = fileLines();
    // One more line than before shows both that the file was appended to and that the double
    // install did not write the message twice.
    QCOMPARE(lines.size(), count + 1);
    QVERIFY(lines.at(count - 1).endsWith(QStringLiteral("first run")));
    QVERIFY(lines.last().endsWith(QStringLiteral("second run")));
}

// A board sending bad frames wrote 3.36 million warnings in 20 s, about 15 MB/s: one place of the
// code writes a few a second, and the others are counted in one line.
void TestLogHandler::repeatedWarningsAreCountedNotWritten()
{
    LogHandler::Get().installMessageHandler();
    const int before = fileLines().size();
    constexpr int kSent = 5000;
    for (int i = 0; i < kSent; ++i)
        qWarning("package size error: %d", i);
    // Comes from another line of the source, so it has to be written even while the loop's
    // warnings are being held back.
    qWarning("another place");
    LogHandler::Get().uninstallMessageHandler(); // tells what is still held, flushes
    const QStringList lines = fileLines().mid(before);
    int written = 0;
    // Added up over all the telling lines, because a loop that runs across a second's end can
    // leave more than one.
    qint64 held = 0;
    const QRegularExpression told(QStringLiteral(R"((\d+) more warnings from here in that second were not written$)"));
    for (const QString &line : lines) {
        if (line.contains(QStringLiteral("package size error")))
            ++written;
        else if (const auto m = told.match(line); m.hasMatch())
            held += m.captured(1).toLongLong();
    }
    QVERIFY2(written < kSent, qPrintable(QString::number(written)));
    // Each warning is either written or counted, once. How many fall on either side depends on the
    // machine's speed, so only the sum is fixed.
    QCOMPARE(written + held, qint64(kSent));
    // The line telling the last held count may come after this message, which then is the last but
    // one.
    QVERIFY(lines.last().endsWith(QStringLiteral("another place")) || lines.at(lines.size() - 2).endsWith(QStringLiteral("another place")));
}

// Files have no size cap otherwise: the full one goes aside, the day goes on in a fresh file.
void TestLogHandler::fullFileIsMovedAside()
{
    const QString full = LogHandlerPrivate::logFolder() + QLatin1Char('/') + LogHandlerPrivate::fullFileName();
    // A file left by an earlier run would make the size checks below meaningless.
    QFile::remove(full);
    LogHandler::Get().installMessageHandler();
    const QString line(4096, QLatin1Char('x'));
    // With its prefix each line takes more than 4096 bytes, so this many pass the limit even when
    // the file starts out empty.
    const int lines = int(LogHandlerPrivate::kMaxFileBytes / 4096) + 8;
    for (int i = 0; i < lines; ++i)
        qDebug().noquote() << i << line;
    qDebug() << "after the move";
    LogHandler::Get().uninstallMessageHandler();
    // The file is moved when the next line would not fit. A line is a little over 4 KiB, so the
    // full file ends less than 8 KiB below the limit and, as checked next, not above it.
    QVERIFY(QFileInfo(full).size() > LogHandlerPrivate::kMaxFileBytes - 8192);
    QVERIFY(QFileInfo(full).size() <= LogHandlerPrivate::kMaxFileBytes);
    QVERIFY(QFileInfo(todayPath()).size() < LogHandlerPrivate::kMaxFileBytes);
    QVERIFY(fileLines().last().endsWith(QStringLiteral("after the move")));
    // Both carry the day's date: the start-up clean-up deletes them alike.
    QCOMPARE(LogHandlerPrivate::getDateFromFileName(QFileInfo(full).fileName()).date(), QDate::currentDate());
    QFile::remove(full);
}

void TestLogHandler::standardOutputGetsMessagesOnlyWhenAsked()
{
    LogHandler::Get().installMessageHandler();
    QVERIFY(!LogHandler::Get().echoToStdout());
    QCOMPARE(capturedStdout([] { qWarning() << "quiet by default"; }), QByteArray());
    LogHandler::Get().setEchoToStdout(true);
    // Standard output gets the bare message and a newline, without the time, level and source that
    // the file's lines carry.
    QCOMPARE(capturedStdout([] { qWarning() << "echoed when asked"; }), QByteArray("echoed when asked\n"));
    LogHandler::Get().uninstallMessageHandler();
    QVERIFY(fileLines().last().endsWith(QStringLiteral("echoed when asked")));  // the file gets it either way
}

void TestLogHandler::exportCopiesTodaysLogOrSaysWhy_data()
{
    QTest::addColumn<QString>("target");  // "@" stands for a fresh temporary folder
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<bool>("ok");
    QTest::newRow("file in a folder") << "@/copy.txt" << false << true;
    QTest::newRow("folder that does not exist") << "@/missing/copy.txt" << false << false;
    QTest::newRow("target is a folder") << "@" << false << false;
    // Opening a pipe for writing blocks until someone reads from it, so the export has to turn it
    // down instead of waiting.
    QTest::newRow("target is a pipe") << "@/pipe" << false << false;
    QTest::newRow("disk full after a few bytes") << "@/copy.txt" << true << false;
}

void TestLogHandler::exportCopiesTodaysLogOrSaysWhy()
{
    // The export ignored its write result and reported success.
    QFETCH(QString, target);
    QFETCH(bool, diskFull);
    QFETCH(bool, ok);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(mkfifo(dir.filePath(QStringLiteral("pipe")).toLocal8Bit().constData(), 0600), 0);
    // Each row gets its own folder, so the path can only be completed here.
    target.replace(QLatin1Char('@'), dir.path());

    LogHandler::Get().installMessageHandler();
    qInfo() << "line to export";
    QString error;
    bool exported = false;
    if (diskFull) {
        // Files may grow to 16 bytes only: writes past that fail as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        // Going over the limit raises SIGXFSZ, which would end the process by default; ignored, it
        // leaves the write failing with an error.
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        // Only the soft limit is lowered. The hard one stays, so an unprivileged process may raise
        // the soft limit again afterwards.
        small.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &small);
        exported = LogHandlerPrivate::exportTodayLogTo(target, &error);
        // Restored before any check, since a failing QVERIFY returns at once and would leave the
        // limit on for the rest of the run.
        setrlimit(RLIMIT_FSIZE, &saved);
        QVERIFY(!QFile::exists(target));  // no truncated copy left behind
    } else {
        exported = LogHandlerPrivate::exportTodayLogTo(target, &error);
    }
    LogHandler::Get().uninstallMessageHandler();
    QCOMPARE(exported, ok);
    // An error text is set exactly when the export fails.
    QCOMPARE(error.isEmpty(), ok);
    if (ok) {
        QFile copy(target);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QVERIFY(copy.readAll().contains("line to export"));
    } else {
        QVERIFY2(error.contains(target), qPrintable(error));  // the operator is told which file failed
    }
}

VARNEX_TEST_MAIN(TestLogHandler)
#include "tst_loghandler.moc"
