#include <QtTest>

#include <QProcess>
#include <QStandardPaths>

#include "FileTextScan.h"
#include "TestEnvironment.h"
#include "stl3D/KeychainCredentialStore.h"

// The password store as the relief account panel reaches it, on machines without a password
// service: nothing is remembered, nothing waits long, and nothing lands in a file.
class TestKeychainCredentialStore : public QObject
{
    Q_OBJECT

private slots:
    void noSessionBusRemembersNothing();
    void busWithoutPasswordServiceRemembersNothingPromptly();
    void cleanupTestCase();

private:
    QProcess m_bus;
};

void TestKeychainCredentialStore::noSessionBusRemembersNothing()
{
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    const std::unique_ptr<ReliefCredentialStore> store = ReliefCredentialStore::createSystemStore();
    QVERIFY(!store->isAvailable());
    QVERIFY(!store->writePassword("operator", "no-bus-secret"));
    QVERIFY(!store->readPassword("operator"));
    QVERIFY(!anyFileHolds(TestEnvironment::root(), "no-bus-secret"));
}

void TestKeychainCredentialStore::busWithoutPasswordServiceRemembersNothingPromptly()
{
    const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
    if (daemon.isEmpty())
        QSKIP("dbus-daemon is not installed");
    // A private session bus that can start no service at all, so no password service answers.
    const QString config = TestEnvironment::root() + "/bus.conf";
    QFile conf(config);
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
               "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig><type>session</type><listen>unix:tmpdir=" + TestEnvironment::root().toUtf8()
               + "</listen><policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                 "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
    conf.close();
    m_bus.start(daemon, {"--nofork", "--print-address", "--config-file=" + config});
    QVERIFY(m_bus.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(m_bus.canReadLine(), 5000);
    const QByteArray address = m_bus.readLine().trimmed();
    QVERIFY(address.startsWith("unix:"));
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);

    const std::unique_ptr<ReliefCredentialStore> system = ReliefCredentialStore::createSystemStore();
    QVERIFY(dynamic_cast<KeychainCredentialStore *>(system.get()));

    // A time-out far beyond any loaded machine's answer: three refusals together must not reach it,
    // so none of them waited for it.
    constexpr int kTimeoutMs = 60000;
    KeychainCredentialStore store(QStringLiteral("Varnex test"), kTimeoutMs);
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!store.writePassword("operator", "bus-secret"));
    QVERIFY(!store.readPassword("operator"));
    QVERIFY(!store.writePassword("operator", "bus-secret"));
    QVERIFY2(timer.elapsed() < kTimeoutMs, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(!anyFileHolds(TestEnvironment::root(), "bus-secret"));
}

void TestKeychainCredentialStore::cleanupTestCase()
{
    if (m_bus.state() != QProcess::NotRunning) {
        m_bus.kill();
        m_bus.waitForFinished();
    }
}

VARNEX_TEST_MAIN(TestKeychainCredentialStore)
#include "tst_keychaincredentialstore.moc"
