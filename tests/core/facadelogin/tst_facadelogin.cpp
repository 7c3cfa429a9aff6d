#include "BoardSimulator.h"
#include "Gravcore.h"
#include "TestEnvironment.h"

#include <QTcpSocket>
#include <QtTest>

// The facade's login line against the simulated board on loopback, which derives the token it
// expects from its own identity.
class TestFacadeLogin : public QObject
{
    Q_OBJECT

private slots:
    void boardAcceptsTheLoginOfItsOwnIdentity_data();
    void boardAcceptsTheLoginOfItsOwnIdentity();
};

void TestFacadeLogin::boardAcceptsTheLoginOfItsOwnIdentity_data()
{
    QTest::addColumn<QString>("identity");
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("own identity") << QString() << QByteArray("ok\r\n");
    QTest::newRow("another identity") << QStringLiteral("000000000000") << QByteArray("error:login\r\n");
}

void TestFacadeLogin::boardAcceptsTheLoginOfItsOwnIdentity()
{
    QFETCH(QString, identity);
    QFETCH(QByteArray, reply);
    BoardSimConfig config;
    config.discoveryPort = 0;
    config.dataPort = 0;
    config.telnetPort = 0;
    BoardSimulator board(config);
    QVERIFY(board.start());
    if (identity.isEmpty())
        identity = board.config().id;

    Gravcore core;
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, board.telnetPort());
    QVERIFY(socket.waitForConnected(5000));
    socket.write(core.grblLogin(identity));
    QByteArray answer;
    QTRY_VERIFY_WITH_TIMEOUT((answer += socket.readAll()).contains("\r\n"), 5000);
    QVERIFY2(answer.endsWith(reply), answer.constData());
}

VARNEX_TEST_MAIN(TestFacadeLogin)
#include "tst_facadelogin.moc"
