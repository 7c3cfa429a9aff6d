#include <QtTest>

#include <QProcess>
#include <QStandardPaths>

#include "FileTextScan.h"
#include "TestEnvironment.h"
#include "stl3D/KeychainCredentialStore.h"

// The password store on a machine with a password service: a private session bus (the test runs
// under dbus-run-session) with gnome-keyring's secret service, unlocked with a test password.
class TestKeychainSecretService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void passwordIsStoredReadBackAndForgotten();
    void cleanupTestCase();

private:
    QProcess m_keyring;
};

namespace {

const QString kService = QStringLiteral("Varnex test");
// Each call waits for the service's answer; the bound only matters on a machine too busy to answer.
constexpr int kWaitMs = 60000;

// Runs a tool to its end and gives its output; empty when it fails.
QByteArray run(const QString &program, const QStringList &args, int *exitCode = nullptr)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    if (exitCode)
        *exitCode = process.exitCode();
    return process.readAllStandardOutput();
}

} // namespace

void TestKeychainSecretService::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QFAIL("no session bus: the test runs under dbus-run-session");
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
    const QString gdbus = QStandardPaths::findExecutable(QStringLiteral("gdbus"));
    if (daemon.isEmpty() || gdbus.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("secret-tool")).isEmpty())
        QFAIL("gnome-keyring, gdbus or secret-tool missing: scripts/install-deps installs them");
    // Keyrings go to the test's own data folder (XDG_DATA_HOME), never to a real one.
    m_keyring.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_keyring.start(daemon, {"--unlock", "--foreground", "--components=secrets"});
    QVERIFY(m_keyring.waitForStarted());
    // The unlock password on standard input, written out before the wait below blocks the loop.
    m_keyring.write("keyring-test-password");
    QVERIFY(m_keyring.waitForBytesWritten(10000));
    m_keyring.closeWriteChannel();
    int code = -1;
    run(gdbus, {"wait", "--session", "--timeout", "60", "org.freedesktop.secrets"}, &code);
    QCOMPARE(code, 0);
}

void TestKeychainSecretService::passwordIsStoredReadBackAndForgotten()
{
    const QString secret = QStringLiteral("pa55 wörd");
    {
        KeychainCredentialStore store(kService, kWaitMs);
        QVERIFY(store.isAvailable());
        QVERIFY(store.writePassword("operator", secret));
        QCOMPARE(store.readPassword("operator"), std::optional<QString>(secret));
        QVERIFY(!store.readPassword("somebody else"));
    }
    // The service holds it, not the object: a new store and the service's own client read it.
    KeychainCredentialStore again(kService, kWaitMs);
    QCOMPARE(again.readPassword("operator"), std::optional<QString>(secret));
    QCOMPARE(QString::fromUtf8(run("secret-tool", {"lookup", "server", kService, "user", "operator"})), secret);
    // Kept encrypted: the keyring file does not hold it in the clear.
    QVERIFY(!anyFileHolds(TestEnvironment::root(), secret.toUtf8()));

    QVERIFY(again.removePassword("operator"));
    QVERIFY(!again.readPassword("operator"));
    QVERIFY(run("secret-tool", {"lookup", "server", kService, "user", "operator"}).isEmpty());
    QVERIFY(again.removePassword("operator")); // forgetting what is gone is no failure
}

void TestKeychainSecretService::cleanupTestCase()
{
    if (m_keyring.state() != QProcess::NotRunning) {
        m_keyring.terminate();
        if (!m_keyring.waitForFinished(10000)) {
            m_keyring.kill();
            m_keyring.waitForFinished();
        }
    }
}

VARNEX_TEST_MAIN(TestKeychainSecretService)
#include "tst_keychainsecretservice.moc"
