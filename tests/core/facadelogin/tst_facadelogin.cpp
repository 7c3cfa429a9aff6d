/*
 * Checks the login line that Gravcore builds for a board identity. For each data row the test
 * writes or removes the handshake setting, works out which key applies, starts a simulated board
 * with that key, compares the line with an HMAC computed through OpenSSL and sends it to the board
 * over TCP. The setting has to be in place before the key is read and the core is made, and the
 * board must be running before its port can be used.
 */
#include "BoardSimulator.h"
#include "Gravcore.h"
#include "TestEnvironment.h"
#include "services/DeviceLogin.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QtTest>

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace {

// The handshake key as the program finds it: the "handshake" entry of group "login" in the core
// library's device.ini, when it is 60 hexadecimal digits; the built-in constant otherwise.
QString deviceIniPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/config/device.ini");
}

QByteArray keyInForce()
{
    const QSettings ini(deviceIniPath(), QSettings::IniFormat);
    const QByteArray hex = ini.value(QStringLiteral("login/handshake")).toString().toLatin1();
    const QByteArray key = QByteArray::fromHex(hex);
    // Both sizes count: fromHex() skips characters that aren't hex digits, which the byte count
    // catches, and turns 59 digits into 30 bytes, which the text length catches.
    return hex.size() == 60 && key.size() == 30 ? key : DeviceLogin::defaultHandshakeKey();
}

// "$LI=" line computed with OpenSSL: Base64 of the first 30 bytes of HMAC-SHA256(key, identity).
QByteArray expectedLoginLine(const QString &identity, const QByteArray &key)
{
    const QByteArray message = identity.toUtf8();
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.constData(), int(key.size()), reinterpret_cast<const unsigned char *>(message.constData()),
              size_t(message.size()), mac, &length)
        || length != 32)
        return QByteArray();
    // 30 bytes make 40 Base64 characters without padding, so the line is 4 + 40 + 1 = 45 bytes
    // long.
    return "$LI=" + QByteArray(reinterpret_cast<const char *>(mac), 30).toBase64() + "\n";
}

} // namespace

// The facade's login line, checked against an independently computed HMAC and against the
// simulated board on loopback.
class TestFacadeLogin : public QObject
{
    Q_OBJECT

private slots:
    void loginLineIsTheHmacOfTheIdentityUnderTheKeyInForce_data();
    void loginLineIsTheHmacOfTheIdentityUnderTheKeyInForce();
};

void TestFacadeLogin::loginLineIsTheHmacOfTheIdentityUnderTheKeyInForce_data()
{
    QTest::addColumn<QString>("setting");   // the "handshake" entry; empty: none
    QTest::addColumn<QString>("identity");  // empty: the board's own
    QTest::addColumn<bool>("accepted");

    const QString custom = QStringLiteral("00112233445566778899aabbccddeeff00112233445566778899aabbccdd");
    QTest::newRow("built-in key, own identity") << QString() << QString() << true;
    QTest::newRow("built-in key, another identity") << QString() << QStringLiteral("000000000000") << false;
    QTest::newRow("key from the setting") << custom << QString() << true;
    QTest::newRow("malformed setting falls back to the built-in key") << custom.left(59) << QString() << true;
}

void TestFacadeLogin::loginLineIsTheHmacOfTheIdentityUnderTheKeyInForce()
{
    QFETCH(QString, setting);
    QFETCH(QString, identity);
    QFETCH(bool, accepted);
    {
        // Destroyed at the end of this block, which writes the change to the file before the key
        // is read.
        QSettings ini(deviceIniPath(), QSettings::IniFormat);
        if (setting.isEmpty())
            ini.remove(QStringLiteral("login/handshake"));
        else
            ini.setValue(QStringLiteral("login/handshake"), setting);
    }
    const QByteArray key = keyInForce();
    QCOMPARE(key.size(), 30);

    BoardSimConfig config;
    config.discoveryPort = 0;
    config.dataPort = 0;
    // Port 0 lets the system pick a free one; telnetPort() tells which after the start.
    config.telnetPort = 0;
    config.handshakeKey = key;
    BoardSimulator board(config);
    QVERIFY(board.start());
    if (identity.isEmpty())
        identity = board.config().id;

    Gravcore core;
    const QByteArray line = core.grblLogin(identity);
    QCOMPARE(line, expectedLoginLine(identity, key));

    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, board.telnetPort());
    QVERIFY(socket.waitForConnected(5000));
    socket.write(line);
    QByteArray answer;
    // The macro evaluates this expression repeatedly, so the reply is gathered with += and may
    // arrive in pieces.
    QTRY_VERIFY_WITH_TIMEOUT((answer += socket.readAll()).contains("\r\n"), 5000);
    QCOMPARE(answer, accepted ? QByteArray("ok\r\n") : QByteArray("error:login\r\n"));
}

VARNEX_TEST_MAIN(TestFacadeLogin)
#include "tst_facadelogin.moc"
