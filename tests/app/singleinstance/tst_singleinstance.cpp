#include "SingleInstance.h"
#include "TestEnvironment.h"

#include <QCoreApplication>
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

VARNEX_TEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
