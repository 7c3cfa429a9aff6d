#include "TestEnvironment.h"

#include "LogHandler.h"
#include "LogHandlerPrivate.h"

#include <QRegularExpression>
#include <QThread>
#include <QtTest>

class TestLogHandler : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void dateFromFileName_data();
    void dateFromFileName();
    void oldFilesDeletedAtInstall();
    void linesCarryTimeLevelSourceAndMessage();
    void errorsReachDiskWithoutWaitingForFlush();
    void threadsNeverInterleaveLines();
    void reinstallAppendsToTodaysFile();

private:
    static QString todayPath();
    static QStringList fileLines();
};

void TestLogHandler::cleanup()
{
    LogHandler::Get().uninstallMessageHandler();
}

QString TestLogHandler::todayPath()
{
    return LogHandlerPrivate::logFolder() + QLatin1Char('/') + LogHandlerPrivate::todayFileName();
}

QStringList TestLogHandler::fileLines()
{
    QFile f(todayPath());
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TestLogHandler::dateFromFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDate>("date");
    QTest::newRow("log file") << "PellixMark__2026-11-14.txt" << QDate(2026, 11, 14);
    QTest::newRow("other prefix") << "Other__2026-01-02.txt" << QDate(2026, 1, 2);
    QTest::newRow("first double underscore") << "a__2026-01-02__2020-01-01.txt" << QDate(2026, 1, 2);
    QTest::newRow("no marker") << "notes.txt" << QDate();
    QTest::newRow("no date") << "PellixMark__today.txt" << QDate();
}

void TestLogHandler::dateFromFileName()
{
    QFETCH(QString, name);
    QFETCH(QDate, date);
    const QDateTime got = LogHandlerPrivate::getDateFromFileName(name);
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
    const QString old = "PellixMark__" + today.addDays(-31).toString("yyyy-MM-dd") + ".txt";
    const QString foreignOld = "Other__" + today.addDays(-40).toString("yyyy-MM-dd") + ".txt";
    const QString edge = "PellixMark__" + today.addDays(-30).toString("yyyy-MM-dd") + ".txt";
    make(old);
    make(foreignOld);
    make(edge);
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
    qWarning("literal %1 stays");
    qInfo() << "info line";
    QTRY_VERIFY_WITH_TIMEOUT(fileLines().size() >= 2, 3000); // the one-second flush

    const QStringList lines = fileLines();
    const QRegularExpression shape(QStringLiteral(
        R"(^\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\] \[(DEBUG|WARN |ERROR|FATAL|INFO )\] \[([^:\]]*): (\d+)\] (.*)$)"));
    const auto warn = shape.match(lines.at(lines.size() - 2));
    QVERIFY2(warn.hasMatch(), qPrintable(lines.at(lines.size() - 2)));
    QCOMPARE(warn.captured(1), QStringLiteral("WARN "));
    QCOMPARE(warn.captured(4), QStringLiteral("literal %1 stays"));
    const auto info = shape.match(lines.last());
    QVERIFY(info.hasMatch());
    QCOMPARE(info.captured(1), QStringLiteral("INFO "));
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
    const int before = fileLines().size();
    QList<QThread *> threads;
    for (int t = 0; t < 4; ++t) {
        threads.append(QThread::create([t] {
            for (int i = 0; i < 200; ++i)
                qDebug("thread %d message %d end", t, i);
        }));
        threads.last()->start();
    }
    for (QThread *th : threads) {
        th->wait();
        delete th;
    }
    LogHandler::Get().uninstallMessageHandler(); // flushes
    const QStringList lines = fileLines().mid(before);
    QCOMPARE(lines.size(), 800);
    const QRegularExpression whole(QStringLiteral(R"(\[DEBUG\] \[.*\] thread \d message \d+ end$)"));
    QList<int> lastPerThread(4, -1);
    for (const QString &line : lines) {
        QVERIFY2(whole.match(line).hasMatch(), qPrintable(line));
        const QStringList parts = line.section(QStringLiteral("thread "), 1).split(QLatin1Char(' '));
        const int t = parts.at(0).toInt();
        const int i = parts.at(2).toInt();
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
    QCOMPARE(lines.size(), count + 1);
    QVERIFY(lines.at(count - 1).endsWith(QStringLiteral("first run")));
    QVERIFY(lines.last().endsWith(QStringLiteral("second run")));
}

VARNEX_TEST_MAIN(TestLogHandler)
#include "tst_loghandler.moc"
