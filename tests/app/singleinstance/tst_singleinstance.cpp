#include "SingleInstance.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QLockFile>
#include <QDir>
#include <QFile>
#include <QFuture>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QtConcurrent>
#include <QtTest>

class TestSingleInstance : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void laterStartFindsTheFolderTakenAndHandsOver();
    void lockOfAProgramThatDiedIsTakenOver();
    void otherRequestsAreNotAnswered();
    void locksNobodyAnswersForAreTakenOver_data();
    void locksNobodyAnswersForAreTakenOver();
    void lockHeldOnThisHostIsNotTakenOver();
    void folderThatCannotBeWrittenIsNamed();
    void laterStartBringsTheWindowWorkedInForward();

private:
    QString m_folder;
};

void TestSingleInstance::init()
{
    m_folder = TestEnvironment::root() + QStringLiteral("/data-") + QString::fromLatin1(QTest::currentTestFunction());
    QDir(m_folder).removeRecursively();
}

// Two starts on one data folder both built their windows and both connected to the board.
void TestSingleInstance::laterStartFindsTheFolderTakenAndHandsOver()
{
    auto first = std::make_unique<SingleInstance>(m_folder);
    QVERIFY(first->claim());
    QSignalSpy shown(first.get(), &SingleInstance::showRequested);

    SingleInstance second(m_folder);
    QVERIFY(!second.claim());
    // The later start waits for the answer on its own thread; this one runs the first's loop.
    QFuture<bool> asked = QtConcurrent::run([&second] { return second.handOver(10000); });
    QTRY_VERIFY_WITH_TIMEOUT(asked.isFinished(), 15000);
    QVERIFY(asked.result());
    QCOMPARE(shown.size(), 1);

    // A different folder is a different program.
    SingleInstance elsewhere(m_folder + QStringLiteral("-other"));
    QVERIFY(elsewhere.claim());
    QVERIFY(elsewhere.serverName() != first->serverName());

    // Once the first ends, the folder is free and nobody answers for it.
    first.reset();
    QVERIFY(!second.handOver(500));
    QVERIFY(second.claim());
}

void TestSingleInstance::lockOfAProgramThatDiedIsTakenOver()
{
    // A lock file naming a process that is gone, as a crash leaves it.
    QProcess gone;
    gone.start(QStringLiteral("/bin/true"));
    QVERIFY(gone.waitForFinished());
    const qint64 pid = gone.processId() > 0 ? gone.processId() : 999999;
    QDir().mkpath(m_folder);
    QFile lock(m_folder + QStringLiteral("/Varnex.lock"));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(pid) + "\nVarnex\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    SingleInstance instance(m_folder);
    QVERIFY(instance.claim());
}

void TestSingleInstance::otherRequestsAreNotAnswered()
{
    SingleInstance first(m_folder);
    QVERIFY(first.claim());
    QSignalSpy shown(&first, &SingleInstance::showRequested);
    const QString name = first.serverName();
    QFuture<QByteArray> asked = QtConcurrent::run([name] {
        QLocalSocket socket;
        socket.connectToServer(name);
        if (!socket.waitForConnected(5000))
            return QByteArray("no connection");
        socket.write("open /etc/passwd\n");
        socket.waitForBytesWritten(5000);
        socket.waitForDisconnected(5000);
        return socket.readAll();
    });
    QTRY_VERIFY_WITH_TIMEOUT(asked.isFinished(), 15000);
    QCOMPARE(asked.result(), QByteArray());
    QCOMPARE(shown.size(), 0);
}

void TestSingleInstance::locksNobodyAnswersForAreTakenOver_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("damaged") << QByteArray("\x01\xff\x00garbage\n\n", 13);
    QTest::newRow("not a number") << QByteArray("abc\nVarnex\n") + QSysInfo::machineHostName().toUtf8() + "\n";
    // A live process id, but written by a program on another host sharing the folder.
    QTest::newRow("other host") << QByteArray::number(QCoreApplication::applicationPid()) + "\nVarnex\nworkshop-pc-7\n";
}

// Each of these made every start say the program was running, for ever.
void TestSingleInstance::locksNobodyAnswersForAreTakenOver()
{
    QFETCH(QByteArray, content);
    QDir().mkpath(m_folder);
    QFile lock(m_folder + QStringLiteral("/Varnex.lock"));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(content);
    lock.close();

    SingleInstance instance(m_folder);
    QVERIFY(instance.claim());
    QCOMPARE(instance.refusal(), SingleInstance::Refusal::None);
    // Taken over for good: the next start finds it answered for.
    SingleInstance later(m_folder);
    QVERIFY(!later.claim());
    QCOMPARE(later.refusal(), SingleInstance::Refusal::Running);
}

// A program of this host that holds the lock and does not listen yet keeps it.
void TestSingleInstance::lockHeldOnThisHostIsNotTakenOver()
{
    QDir().mkpath(m_folder);
    QLockFile held(m_folder + QStringLiteral("/Varnex.lock"));
    QVERIFY(held.tryLock(0));
    SingleInstance instance(m_folder);
    QVERIFY(!instance.claim());
    QCOMPARE(instance.refusal(), SingleInstance::Refusal::Running);
    QCOMPARE(instance.refusalText(), SingleInstance::runningText());
    held.unlock();
    QVERIFY(instance.claim());
}

// A folder that cannot be written was reported as a running program.
void TestSingleInstance::folderThatCannotBeWrittenIsNamed()
{
    // A file where the folder's parent should be: nothing can be made there, whoever runs.
    QFile blocker(m_folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString folder = m_folder + QStringLiteral("/data");
    SingleInstance instance(folder);
    QVERIFY(!instance.claim());
    QCOMPARE(instance.refusal(), SingleInstance::Refusal::FolderNotWritable);
    QVERIFY(instance.refusalText() != SingleInstance::runningText());
    QVERIFY2(instance.refusalText().contains(QDir::toNativeSeparators(folder)), qPrintable(instance.refusalText()));
    QFile::remove(m_folder);
}

// A later start raised only the main window, behind the window the operator was working in.
void TestSingleInstance::laterStartBringsTheWindowWorkedInForward()
{
    SingleInstance instance(m_folder);
    QVERIFY(instance.claim());
    QWidget main;
    main.resize(400, 300);
    main.show();
    QWidget tool(&main, Qt::Window);
    tool.resize(200, 100);
    tool.show();
    tool.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &tool);
    main.showMinimized();

    instance.bringForward(&main);
    QVERIFY(!(main.windowState() & Qt::WindowMinimized));
    QVERIFY(main.isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &tool);

    // A dialog waiting for an answer comes first.
    QDialog question(&main);
    question.open();
    instance.bringForward(&main);
    QTRY_COMPARE(QApplication::activeWindow(), &question);
}

VARNEX_TEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
