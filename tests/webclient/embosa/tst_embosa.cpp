#include "ImageBytes.h"
#include "TestEnvironment.h"

#include "ApiConsts.h"
#include "ApiHandlerFactory.h"
#include "ApiResponseHandler.h"
#include "Embosa.h"
#include "ReliefSim.h"

#include <QElapsedTimer>
#include <QImage>
#include <QNetworkProxy>
#include <QScopeGuard>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace ApiConsts;

namespace {

// Messages seen since the last clear(). init() empties it after building the client; tests that
// look at what a client logs while being built clear it themselves just before doing so.
QStringList g_log;
// The handler that was active before captureLog. It stays null until qInstallMessageHandler has
// returned, so captureLog has to test it.
QtMessageHandler g_previous = nullptr;

// Records the text and hands the message on. Passing it on matters: QtTest's own handler is the
// one that matches messages against QTest::ignoreMessage, which several tests below rely on.
void captureLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    g_log << message;
    if (g_previous)
        g_previous(type, context, message);
}

// A small, real image for uploads and downloads. The fill is needed because a new QImage holds
// uninitialised pixels, so the bytes would otherwise differ from run to run.
QByteArray pngBytes(QColor colour)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    return imageBytes(image);
}

// A test CA and a server certificate it signed for the given DNS name, made with the openssl command.
bool makeCertificates(const QString &dir, const QString &dnsName)
{
    // Runs one openssl command inside dir, which lets the argument lists use bare file names. A
    // program that can't be started, takes over 30 s or exits with a non-zero code gives false.
    auto run = [&](const QStringList &args) {
        QProcess process;
        process.setWorkingDirectory(dir);
        process.start(QStringLiteral("openssl"), args);
        return process.waitForFinished(30000) && process.exitCode() == 0;
    };
    QFile ext(dir + QStringLiteral("/ext.cnf"));
    if (!ext.open(QIODevice::WriteOnly))
        return false;
    // The host name goes into subjectAltName, where TLS clients look for it, and CA:FALSE marks
    // this as a server certificate that can't sign others.
    ext.write("subjectAltName=DNS:" + dnsName.toLatin1() + "\nbasicConstraints=CA:FALSE\n");
    // Closing flushes the text to disk; the last openssl command reads the file from another
    // process.
    ext.close();
    const QString subj = QStringLiteral("/CN=") + dnsName;
    // The steps depend on one another, and && stops at the first that fails: the CA key and
    // certificate, then the server key and signing request, then the signature that joins them
    // with ext.cnf. With -nodes the keys are written without a passphrase, so the test can load
    // srv.key directly.
    return run({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem", "-days", "2",
                "-subj", "/CN=Relief Test CA"})
           && run({"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "srv.key", "-out", "srv.csr", "-subj", subj})
           && run({"x509", "-req", "-in", "srv.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
                   "-out", "srv.pem", "-days", "2", "-extfile", "ext.cnf"});
}

} // namespace

class TestEmbosa : public QObject
{
    Q_OBJECT
private:
    // Shared by all tests of the run, so files written by one test are still there for the next.
    // The helpers remove a settings file before writing it again.
    QTemporaryDir m_dir;
    // Declared before the client, so that if both are still alive at the end the client is
    // destroyed first, the same order cleanup() uses.
    std::unique_ptr<ReliefSim> m_sim;
    std::unique_ptr<Embosa> m_client;

    EmbosaSettings settings()
    {
        const QString path = m_dir.filePath(QStringLiteral("relief.ini"));
        QFile::remove(path);
        m_sim->writeClientConfig(path);
        return EmbosaSettings::fromFile(path);
    }

    // The stand-in's client settings with some keys of group "Service" changed.
    QString settingsFileWith(const QString &name, const QMap<QString, QString> &changes)
    {
        // A test that runs several rows reuses the same name, so the file of the previous row is
        // removed first and its changed keys can't leak into this one.
        const QString path = m_dir.filePath(name);
        QFile::remove(path);
        m_sim->writeClientConfig(path);
        // QSettings writes its changes out when it is destroyed, which happens on leaving this
        // function, so the caller finds the complete file.
        QSettings ini(path, QSettings::IniFormat);
        for (auto it = changes.cbegin(); it != changes.cend(); ++it)
            ini.setValue(QStringLiteral("Service/") + it.key(), it.value());
        return path;
    }

    // Brings the client to the state asked: 0 nothing held, 1 token, 2 token and key.
    void reach(int state)
    {
        // The levels build on each other: a key request without a token is refused by the client,
        // so state 2 passes through the token step as well.
        if (state >= 1) {
            QSignalSpy token(m_client.get(), &Embosa::tokenGot);
            m_client->getAccessToken();
            QVERIFY(token.wait(5000));
        }
        if (state >= 2) {
            QSignalSpy key(m_client.get(), &Embosa::rsaPubKeyGot);
            m_client->getRSAKey();
            QVERIFY(key.wait(5000));
            QCOMPARE(m_client->getRsaPubKey().modulus, m_sim->modulus());
        }
        // Drops the token and key requests from the record, so that a test can demand an empty
        // list or take the last entry as its own. State 0 does nothing but this.
        m_sim->clearRequests();
    }

    // Waits for the one failure the client reports.
    QList<QVariant> waitFailure(QSignalSpy &spy)
    {
        // QSignalSpy::wait() waits for a further emission, so a failure reported before this point
        // must be looked for first or the full 5 s would pass. With no failure at all the result
        // is an empty list, and the caller has to check the spy's size before reading from it.
        if (spy.isEmpty())
            spy.wait(5000);
        return spy.isEmpty() ? QList<QVariant>() : spy.first();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Installed once for the whole run. Later tests separate their messages by clearing g_log,
        // not by changing the handler.
        g_previous = qInstallMessageHandler(captureLog);
    }

    void init()
    {
        m_sim = std::make_unique<ReliefSim>();
        QVERIFY(m_sim->listen());
        m_client = std::make_unique<Embosa>(settings(), nullptr);
        g_log.clear();
    }

    void cleanup()
    {
        // The client goes first, so it never outlives the service it may still be talking to.
        m_client.reset();
        m_sim.reset();
    }

    // Every refusal names its call, says why, and nothing reaches the service.
    void refusalsSendNothing_data()
    {
        // "state" is the level handed to reach() and "call" is an index into the array of lambdas
        // in the test below. New calls belong at the end of that array, or the numbers here must
        // move with it.
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("call");
        QTest::addColumn<QString>("apiName");
        QTest::addColumn<QString>("message");
        QTest::newRow("key without token") << 0 << 0 << API_GET_RSA_KEY << ERR_TOKEN_INVALID;
        // Login appears with state 0 and with state 1: lacking both token and key it must complain
        // of the token, and of the key only once a token is held.
        QTest::newRow("login without token") << 0 << 1 << API_LOGIN << ERR_TOKEN_INVALID;
        QTest::newRow("login without key") << 1 << 1 << API_LOGIN << ERR_RSA_NOT_INIT;
        QTest::newRow("register without key") << 1 << 2 << API_REGISTER << ERR_RSA_NOT_INIT;
        // With token and key both held the empty account is found at the encryption step, so the
        // failure carries the name RSA_ENCRYPTION instead of API_LOGIN.
        QTest::newRow("login empty account") << 2 << 3 << RSA_ENCRYPTION << ERR_PARAM_LACK;
        // The three page rows fix the edges: a size of 101 or 0 and a page number of 0 are all
        // refused with the same message.
        QTest::newRow("page size 101") << 1 << 4 << API_GET_ORDER << ERR_PAGE_INVALID;
        QTest::newRow("page size 0") << 1 << 5 << API_GET_ORDER << ERR_PAGE_INVALID;
        QTest::newRow("page 0") << 1 << 6 << API_GET_ORDER << ERR_PAGE_INVALID;
        QTest::newRow("start time with blank") << 1 << 7 << API_GET_ORDER << ERR_TIME_FORMAT_INVALID;
        QTest::newRow("month 13") << 1 << 8 << API_GET_ORDER << ERR_TIME_FORMAT_INVALID;
        QTest::newRow("detail without id") << 1 << 9 << API_GET_ORDER_DETAIL << ERR_PARAM_LACK;
        QTest::newRow("pay code without id") << 1 << 10 << API_GET_WECHAT_PAY_CODE << ERR_ORDER_ID_LACK;
        QTest::newRow("list without token") << 0 << 11 << API_GET_ORDER << ERR_TOKEN_INVALID;
        QTest::newRow("download without id") << 1 << 12 << API_DOWNLOAD_FILE << ERR_PARAM_LACK;
        QTest::newRow("amount with point only") << 1 << 13 << API_CREATE_ORDER << ERR_PAYMENT_INVALID;
        QTest::newRow("no images") << 1 << 14 << API_CREATE_ORDER << ERR_NO_IMAGE_UPLOAD;
        // The same call as the row above, without a token. The missing token must win over the
        // missing images.
        QTest::newRow("create without token") << 0 << 14 << API_CREATE_ORDER << ERR_TOKEN_INVALID;
    }

    void refusalsSendNothing()
    {
        QFETCH(int, state);
        QFETCH(int, call);
        QFETCH(QString, apiName);
        QFETCH(QString, message);
        reach(state);
        QSignalSpy failed(m_client.get(), &Embosa::apiFailed);
        // The position in this array is the "call" number of the rows: 4 is the list with page
        // size 101, 14 the order without images. Each lambda runs against the client that reach()
        // has prepared.
        const std::function<void()> calls[] = {
            [&] { m_client->getRSAKey(); },
            [&] { m_client->login(QStringLiteral("a"), QStringLiteral("b")); },
            [&] { m_client->registerUser(QStringLiteral("a"), QStringLiteral("b"), {}, {}); },
            [&] { m_client->login(QString(), QStringLiteral("b")); },
            [&] { m_client->getOrderList(1, 101, {}, {}); },
            [&] { m_client->getOrderList(1, 0, {}, {}); },
            [&] { m_client->getOrderList(0, 20, {}, {}); },
            [&] { m_client->getOrderList(1, 20, QStringLiteral(" 2024-01-01 00:00:00"), {}); },
            [&] { m_client->getOrderList(1, 20, {}, QStringLiteral("2024-13-01 00:00:00")); },
            [&] { m_client->getOrderDetail(QString()); },
            [&] { m_client->getWechatPayCodeUrl(QString()); },
            [&] { m_client->getOrderList(1, 20, {}, {}); },
            [&] { m_client->downloadFile(QString()); },
            [&] { m_client->createOrder(QStringLiteral("12."), {QStringLiteral("/x.png")}); },
            [&] { m_client->createOrder(QStringLiteral("12"), {}); },
        };
        calls[call]();
        // Read straight after the call, with no event loop in between, so a refusal must be
        // signalled before the call returns.
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).toString(), apiName);
        QCOMPARE(failed.first().at(1).toString(), message);
        // Local refusals carry code 200 although no reply exists; callers can't tell them from
        // other failures by the code.
        QCOMPARE(failed.first().at(2).toInt(), 200);
        // Gives a request that was sent by mistake time to arrive, without which the empty list
        // would prove nothing.
        QTest::qWait(50);
        QVERIFY(m_sim->requests().isEmpty());
    }

    void badUploadFilesStopTheWholeOrder_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("messageStart");
        // DIR is a marker that the test replaces with the path of the temporary directory. A
        // directory exists but isn't a file, and must get the same message as a missing path.
        QTest::newRow("directory") << QStringLiteral("DIR") << QStringLiteral("文件不存在：");
        QTest::newRow("missing") << QStringLiteral("missing.png") << QStringLiteral("文件不存在：");
        QTest::newRow("text file") << QStringLiteral("notes.txt") << QStringLiteral("上传图片格式不支持：");
    }

    void badUploadFilesStopTheWholeOrder()
    {
        QFETCH(QString, second);
        QFETCH(QString, messageStart);
        reach(1);
        // The file is created empty and closed again by the temporary's destructor. An empty
        // ok.png has to be good enough here, since the failure must name the second path and not
        // this one.
        QFile(m_dir.filePath(QStringLiteral("ok.png"))).open(QIODevice::WriteOnly);
        QFile notes(m_dir.filePath(QStringLiteral("notes.txt")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.close();
        const QString secondPath = second == QLatin1String("DIR") ? m_dir.path() : m_dir.filePath(second);
        QSignalSpy failed(m_client.get(), &Embosa::apiFailed);
        // The client also logs the failure as a warning. ignoreMessage both accepts that warning
        // and fails the test if it never comes; escape() keeps the text from being read as a
        // pattern.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(messageStart)));
        // The bad file stands between two good ones: a good first file must not start the upload,
        // and a single failure must end the whole order.
        m_client->createOrder(QStringLiteral("12.50"),
                              {m_dir.filePath(QStringLiteral("ok.png")), secondPath, m_dir.filePath(QStringLiteral("ok.png"))});
        QCOMPARE(failed.size(), 1);
        QVERIFY(failed.first().at(1).toString().startsWith(messageStart));
        QVERIFY(failed.first().at(1).toString().contains(secondPath));
        QTest::qWait(50);
        QVERIFY(m_sim->requests().isEmpty());
    }

    void validatorsFollowTheProtocolPatterns_data()
    {
        QTest::addColumn<QString>("payment");
        QTest::addColumn<bool>("valid");
        // Whole amounts and one or two decimals pass, and zero is a valid amount for this check.
        for (const char *ok : {"12", "12.5", "12.50", "0"})
            QTest::newRow(ok) << QString::fromLatin1(ok) << true;
        // The last entry is written in full-width digits, which QChar::isDigit() would accept, so
        // the check must be limited to ASCII. It is also why these rows are read as UTF-8. The
        // empty text gets a row name of its own.
        for (const char *bad : {"12.", ".5", "12.345", "-1", " 12", "", "1,000", "１２"})
            QTest::newRow(bad[0] ? bad : "empty") << QString::fromUtf8(bad) << false;
    }

    void validatorsFollowTheProtocolPatterns()
    {
        QFETCH(QString, payment);
        QFETCH(bool, valid);
        QCOMPARE(Embosa::isValidPayment(payment), valid);
    }

    void timeAndFormatChecks()
    {
        // Two empty times mean no limit and are valid.
        QVERIFY(Embosa::isValidTimeFormat({}, {}));
        // The check looks at the range of each field and not at the calendar: 31 February passes,
        // while hour 24 and a month of one digit do not.
        QVERIFY(Embosa::isValidTimeFormat(QStringLiteral("2024-02-31 23:59:59"), {}));
        QVERIFY(!Embosa::isValidTimeFormat(QStringLiteral("2024-02-01 24:00:00"), {}));
        QVERIFY(!Embosa::isValidTimeFormat({}, QStringLiteral("2024-2-01 10:00:00")));
        // Start and end may be equal; only a start after the end is refused.
        QVERIFY(Embosa::isValidTimeSection(QStringLiteral("2024-01-01 00:00:00"), QStringLiteral("2024-01-01 00:00:00")));
        QVERIFY(!Embosa::isValidTimeSection(QStringLiteral("2024-01-02 00:00:00"), QStringLiteral("2024-01-01 00:00:00")));
        QCOMPARE(Embosa::getImageMimeType(QStringLiteral("PNG")), QStringLiteral("image/png"));
        QCOMPARE(Embosa::getImageMimeType(QStringLiteral("JPG")), QStringLiteral("image/jpeg"));
        // The suffix decides the type regardless of case, and one outside the table falls back to
        // the general binary type instead of an empty string.
        QCOMPARE(Embosa::getImageMimeType(QStringLiteral("tif")), QStringLiteral("application/octet-stream"));
        QVERIFY(Embosa::isSupportImageFormat(QStringLiteral("Bmp")));
        QVERIFY(!Embosa::isSupportImageFormat(QStringLiteral("webp")));
        // The name ends up inside a quoted header value of the upload. The quote, the backslash,
        // the line feed and the DEL character each become one underscore, giving a_b_c_d_.png.
        QCOMPARE(Embosa::safeUploadFileName(QStringLiteral("a\"b\\c\nd\u007f.png")), QStringLiteral("a_b_c_d_.png"));
    }

    void handlerTableRoutesByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("handler");
        // The bare name is the list; the same name followed by a slash and an id is the detail,
        // whatever the id looks like. Matching is case-sensitive, so "GetOrder/1" finds nothing.
        QTest::newRow("list") << QStringLiteral("getOrder") << QStringLiteral("getOrder");
        QTest::newRow("detail digits") << QStringLiteral("getOrder/123") << QStringLiteral("getOrderDetail");
        QTest::newRow("detail letters") << QStringLiteral("getOrder/ab") << QStringLiteral("getOrderDetail");
        QTest::newRow("other case") << QStringLiteral("GetOrder/1") << QString();
        QTest::newRow("token") << QStringLiteral("token") << QStringLiteral("token");
        QTest::newRow("unknown") << QStringLiteral("batchDownload") << QString();
    }

    void handlerTableRoutesByName()
    {
        QFETCH(QString, name);
        QFETCH(QString, handler);
        auto *factory = m_client->findChild<ApiHandlerFactory *>();
        QVERIFY(factory);
        ApiResponseHandler *found = factory->getHandler(name);
        // getHandler() gives null for an unknown name, which is compared here as an empty string.
        QCOMPARE(found ? found->apiName() : QString(), handler);
        ApiResponseHandler *first = factory->getHandler(API_TOKEN);
        // A second handler for a name that is taken must not displace the first: the lookup
        // afterwards has to return the same pointer.
        factory->registerHandler(new TokenHandler(m_client.get(), factory));
        QCOMPARE(factory->getHandler(API_TOKEN), first);
    }

    void handlersRejectMalformedPayloads_data()
    {
        // "data" is the JSON text of the reply's payload alone, without the envelope around it,
        // because the handlers are called directly.
        QTest::addColumn<QString>("apiName");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("message");
        QTest::newRow("numeric token") << API_TOKEN << "5" << ERR_TOKEN_EMPTY;
        QTest::newRow("empty token") << API_TOKEN << "\"\"" << ERR_TOKEN_EMPTY;
        QTest::newRow("key without exponent") << API_GET_RSA_KEY << "{\"modulus\":\"AB\",\"publicExponent\":\"\"}"
                                              << ERR_RSA_PARAM_LACK;
        QTest::newRow("numeric order id") << QStringLiteral("getOrder/1") << "{\"id\":1}" << ERR_ORDER_NOT_FOUND;
        QTest::newRow("no order id") << API_CREATE_ORDER << "null" << ERR_ORDER_CREATE_FAILED;
        // The expected link prefix is matched with its case, so capitals are refused just like an
        // ordinary web link.
        QTest::newRow("capital prefix") << API_GET_WECHAT_PAY_CODE << "\"WEIXIN://x\"" << ERR_PAY_CODE_INVALID;
        QTest::newRow("web link") << API_GET_WECHAT_PAY_CODE << "\"https://pay.example/x\"" << ERR_PAY_CODE_INVALID;
    }

    void handlersRejectMalformedPayloads()
    {
        QFETCH(QString, apiName);
        QFETCH(QString, data);
        QFETCH(QString, message);
        auto *factory = m_client->findChild<ApiHandlerFactory *>();
        QSignalSpy failed(m_client.get(), &Embosa::apiFailed);
        QSignalSpy token(m_client.get(), &Embosa::tokenGot);
        QSignalSpy key(m_client.get(), &Embosa::rsaPubKeyGot);
        // A key set beforehand, so that the end of the test can show that a malformed one does not
        // overwrite it.
        m_client->setRsaPubKey(QStringLiteral("CD"), QStringLiteral("3"));
        // QJsonDocument parses only an object or an array at the top level, so the payload is
        // wrapped in an array and taken out again: 5 becomes [5], whose element 0 is the number 5.
        factory->getHandler(apiName)->handle(QJsonDocument::fromJson("[" + data.toUtf8() + "]").array().at(0));
        QCOMPARE(failed.size(), 1);
        // Compared with the handler's own name and not the requested one: for "getOrder/1" the
        // failure is reported under the name of the detail handler.
        QCOMPARE(failed.first().at(0).toString(), factory->getHandler(apiName)->apiName());
        QCOMPARE(failed.first().at(1).toString(), message);
        QCOMPARE(failed.first().at(2).toInt(), 200);
        QVERIFY(token.isEmpty() && key.isEmpty());
        QVERIFY(m_client->getToken().isEmpty());
        QCOMPARE(m_client->getRsaPubKey().modulus, QStringLiteral("CD"));
    }

    void envelopeFaultsEndInOneFailure_data()
    {
        // The fault travels as an int because the enum is not registered as a test data type; the
        // test converts it back.
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("messageStart");
        QTest::addColumn<int>("code");
        using F = ReliefSim::Fault;
        // Code -1 marks a body that could not be read as a JSON object.
        QTest::newRow("html page") << int(F::NonJson) << QStringLiteral("JSON解析失败: ") << -1;
        QTest::newRow("empty body") << int(F::EmptyBody) << QStringLiteral("JSON解析失败: ") << -1;
        QTest::newRow("json array") << int(F::JsonArray) << QStringLiteral("响应不是JSON对象") << -1;
        QTest::newRow("success as text") << int(F::SuccessString) << QString() << 200;
        // An envelope without a usable message gets a text that quotes the raw reply, hence the
        // opening brace at the end of the expected start.
        QTest::newRow("blank message") << int(F::BlankMessage) << QStringLiteral("服务端未返回错误信息，原始响应：{") << 500;
        // An expired token can be told in two ways. Inside the envelope, the service's own code
        // 401 is passed on; as an HTTP status, the next row, it becomes a fixed text with code
        // 200, like the other network failures.
        QTest::newRow("envelope 401") << int(F::Envelope401) << QStringLiteral("token已过期") << 401;
        QTest::newRow("http 401") << int(F::Http401) << QStringLiteral("token失效，请重新登录") << 200;
        QTest::newRow("http 500") << int(F::Http500) << QStringLiteral("网络错误：HTTP 500") << 200;
        QTest::newRow("dropped") << int(F::DropConnection) << QStringLiteral("网络错误：") << 200;
    }

    void envelopeFaultsEndInOneFailure()
    {
        QFETCH(int, fault);
        QFETCH(QString, messageStart);
        QFETCH(int, code);
        reach(1);
        // Set after reach(), and for the list call alone, so that fetching the token is not
        // disturbed.
        m_sim->setFault(API_GET_ORDER, ReliefSim::Fault(fault));
        QSignalSpy failed(m_client.get(), &Embosa::apiFailed);
        QSignalSpy list(m_client.get(), &Embosa::orderListGot);
        m_client->getOrderList(1, 20, {}, {});
        const QList<QVariant> failure = waitFailure(failed);
        // One failure has been seen by now; the extra time would reveal a second one for the same
        // call. The size check that follows also stops the test before it reads from an empty
        // list.
        QTest::qWait(100);
        QCOMPARE(failed.size(), 1);
        QVERIFY(list.isEmpty());
        QCOMPARE(failure.at(0).toString(), API_GET_ORDER);
        QVERIFY2(failure.at(1).toString().startsWith(messageStart), qPrintable(failure.at(1).toString()));
        QCOMPARE(failure.at(2).toInt(), code);
        // The service's reply and Qt's texts name the address, which holds the token.
        for (const QVariant &v : failure)
            QVERIFY(!v.toString().contains(m_client->getToken()));
    }

    void successEnvelopeWithoutMessageReachesTheHandler()
    {
        reach(1);
        m_sim->addOrder({});
        QSignalSpy list(m_client.get(), &Embosa::orderListGot);
        m_client->getOrderList(1, 20, {}, {});
        QVERIFY(list.wait(5000));
        QCOMPARE(list.first().first().toJsonArray().size(), 1);
        QString message;
        QJsonValue data;
        // Starts at a value the parser must replace: with no code in the envelope the result is 0,
        // not what the caller had there.
        int code = -1;
        QVERIFY(Embosa::parseEnvelope("{\"success\":true}", message, data, code));
        QVERIFY(message.isEmpty() && data.isUndefined());
        QCOMPARE(code, 0);
        // The number 1 is not taken for true; success has to be a JSON boolean.
        QVERIFY(!Embosa::parseEnvelope("{\"success\":1,\"message\":\"x\"}", message, data, code));
        // The raw body shown for a blank message is cut.
        QVERIFY(!Embosa::parseEnvelope("{\"success\":false,\"pad\":\"" + QByteArray(5000, 'x') + "\"}", message, data, code));
        QVERIFY(message.size() < 600);
    }

    void credentialsTravelEncrypted()
    {
        reach(2);
        QSignalSpy registered(m_client.get(), &Embosa::registerSuccess);
        m_client->registerUser(QStringLiteral("张三"), QStringLiteral("pa55-word"), QStringLiteral("nick"), QString());
        QVERIFY(registered.wait(5000));
        QCOMPARE(m_sim->lastCredentials().first, QStringLiteral("张三"));
        QCOMPARE(m_sim->lastCredentials().second, QStringLiteral("pa55-word"));
        const QJsonObject body = QJsonDocument::fromJson(m_sim->requests().last().body).object();
        // Nine characters typed, 256 sent: the field holds the encrypted text. The nickname
        // travels as it is, and the empty phone number is left out of the body altogether.
        QCOMPARE(body.value(PARAM_PASSWORD).toString().size(), 256);
        QCOMPARE(body.value(PARAM_NICKNAME).toString(), QStringLiteral("nick"));
        QVERIFY(!body.contains(PARAM_PHONE));
        QVERIFY(!m_sim->requests().last().body.contains("pa55-word"));

        QSignalSpy loggedIn(m_client.get(), &Embosa::loginSuccess);
        m_client->login(QStringLiteral("张三"), QStringLiteral("pa55-word"));
        QVERIFY(loggedIn.wait(5000));
        QSignalSpy failed(m_client.get(), &Embosa::apiFailed);
        m_client->login(QStringLiteral("张三"), QStringLiteral("wrong"));
        QVERIFY(failed.wait(5000));
        QCOMPARE(failed.first().at(1).toString(), QStringLiteral("账号或密码错误"));
        // Covers all messages since init(), thus also those from fetching the token and from the
        // refused login.
        for (const QString &line : std::as_const(g_log))
            QVERIFY2(!line.contains(QStringLiteral("pa55-word")) && !line.contains(m_client->getToken()), qPrintable(line));
    }

    void logoutForgetsTokenAndKey()
    {
        reach(2);
        QSignalSpy out(m_client.get(), &Embosa::userLogout);
        m_client->logout();
        QCOMPARE(out.size(), 1);
        QVERIFY(m_client->getToken().isEmpty() && m_client->getRsaPubKey().modulus.isEmpty());
        // Logging out with nothing held still emits the signal, so a listener may receive it more
        // than once.
        m_client->logout();
        QCOMPARE(out.size(), 2);
    }

    // An id with path and query characters stays one path segment and one query value.
    void orderIdsTravelAsOneSegment()
    {
        reach(1);
        // Unescaped, the dots would climb one path level, the question mark would begin a query
        // and the hash a fragment, leaving the service with a different id.
        const QString id = QStringLiteral("../a?b#c");
        ReliefSim::Order order;
        order.id = id;
        m_sim->addOrder(order);
        QSignalSpy detail(m_client.get(), &Embosa::orderDetailGot);
        m_client->getOrderDetail(id);
        QVERIFY(detail.wait(5000));
        QCOMPARE(detail.first().first().toJsonObject().value(JSON_ID).toString(), id);
        // Two segments after decoding, the second being the whole id. The pay code below sends the
        // same id as a query value, and the link ends with it unchanged.
        QCOMPARE(m_sim->requests().last().segments, (QStringList{API_GET_ORDER, id}));
        QSignalSpy link(m_client.get(), &Embosa::wechatPayCodeGot);
        m_client->getWechatPayCodeUrl(id);
        QVERIFY(link.wait(5000));
        QCOMPARE(link.first().first().toString(), QStringLiteral("weixin://wxpay/bizpayurl?pr=") + id);
    }

    void failedDetailIsReportedUnderItsPath()
    {
        reach(1);
        QSignalSpy failed(m_client.get(), &Embosa::apiFailed);
        m_client->getOrderDetail(QStringLiteral("404"));
        QVERIFY(failed.wait(5000));
        QCOMPARE(failed.first().at(0).toString(), QStringLiteral("getOrder/404"));
        QCOMPARE(failed.first().at(1).toString(), ERR_ORDER_NOT_FOUND);
    }

    void uploadSendsSafeNamesAndTheServicePrices()
    {
        reach(1);
        // One name tests two things: the quote must be replaced in the upload, and the capital
        // suffix must still be recognised as PNG.
        const QString quoted = m_dir.filePath(QStringLiteral("re\"lief.PNG"));
        const QString plain = m_dir.filePath(QStringLiteral("b.jpg"));
        // Each file is closed at the end of its round, so its bytes are on disk before
        // createOrder() reads them.
        for (const QString &path : {quoted, plain}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(pngBytes(Qt::red));
        }
        QSignalSpy created(m_client.get(), &Embosa::orderCreated);
        QSignalSpy progress(m_client.get(), &Embosa::uploadProgress);
        m_client->createOrder(QStringLiteral("0.01"), {quoted, plain});
        QVERIFY(created.wait(5000));
        const ReliefSim::Order order = m_sim->order(created.first().first().toString());
        QCOMPARE(order.uploaded.size(), 2);
        // The client offered 0.01, yet the order holds the price of two images: the amount is set
        // by the service and the client's figure has no effect.
        QCOMPARE(order.payment, 2 * ReliefSim::kPricePerImage);
        const QByteArray body = m_sim->requests().last().body;
        QVERIFY(body.contains("filename=\"re_lief.PNG\""));
        QVERIFY(body.contains("Content-Type: image/png"));
        QVERIFY(body.contains("Content-Type: image/jpeg"));
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().first().toInt(), 100);
    }

    void downloadsEndInBytesOrAFailureWithTheirId_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("message");
        using F = ReliefSim::Fault;
        // An empty message marks the row that must succeed; the test picks its branch by it.
        QTest::newRow("whole file") << int(F::None) << QString();
        QTest::newRow("empty body") << int(F::EmptyBody) << ERR_FILE_EMPTY;
        QTest::newRow("dropped") << int(F::DropConnection) << QStringLiteral("网络错误：");
        QTest::newRow("oversized") << int(F::Oversized) << QStringLiteral("网络错误：响应超过大小上限");
        // Without a length the cap was only checked as progress was reported, once delivered whole.
        QTest::newRow("oversized without a length") << int(F::Unannounced) << QStringLiteral("网络错误：响应超过大小上限");
    }

    void downloadsEndInBytesOrAFailureWithTheirId()
    {
        QFETCH(int, fault);
        QFETCH(QString, message);
        reach(1);
        const QByteArray bytes = pngBytes(Qt::blue);
        const QString fileId = m_sim->addFile(QStringLiteral("x.png"), bytes);
        m_sim->setFileFault(fileId, ReliefSim::Fault(fault));
        QSignalSpy done(m_client.get(), &Embosa::fileDownloadedToMemory);
        QSignalSpy failed(m_client.get(), &Embosa::fileDownloadFailed);
        QSignalSpy apiFailed(m_client.get(), &Embosa::apiFailed);
        // Among these rows the empty body is the one expected to log a warning, and announcing a
        // warning that never comes would fail the test.
        if (ReliefSim::Fault(fault) == ReliefSim::Fault::EmptyBody)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(ERR_FILE_EMPTY));
        m_client->downloadFile(fileId);
        // Both outcomes are counted together, so the wait ends with whichever comes first, and the
        // repeat after the pause catches a download that reports both.
        QTRY_COMPARE_WITH_TIMEOUT(done.size() + failed.size(), 1, 10000);
        QTest::qWait(50);
        QCOMPARE(done.size() + failed.size(), 1);
        // Once a request is sent, a failed download is told through its own signal with the file
        // id. The general signal is left for a call refused beforehand, such as one without an id.
        QVERIFY(apiFailed.isEmpty());
        if (message.isEmpty()) {
            QCOMPARE(done.first().at(0).toString(), fileId);
            QCOMPARE(done.first().at(1).toByteArray(), bytes);
        } else {
            QCOMPARE(failed.first().at(0).toString(), fileId);
            QVERIFY2(failed.first().at(1).toString().startsWith(message), qPrintable(failed.first().at(1).toString()));
        }
        // An answer past the cap is given up soon after it, not once it is held (1 GiB): what the
        // sender still writes before it hears of the end depends on the scheduling (a busy core
        // lets it write 40 MiB more), so the bound is twice the cap.
        QVERIFY2(m_sim->oversizedBytesSent() < 2 * Embosa::kMaxDownloadBytes,
                 qPrintable(QString::number(m_sim->oversizedBytesSent())));
    }

    // HTTPS checks the chain and the host name; the configured CA file is the only extra trust.
    void tlsNeedsATrustedCertificateForTheHost_data()
    {
        QTest::addColumn<QString>("certifiedName");
        QTest::addColumn<bool>("withCa");
        QTest::addColumn<bool>("accepted");
        // The two refused rows each break one condition: in the second the name is right but the
        // CA unknown, in the third the CA is known but the name belongs to another host.
        QTest::newRow("trusted") << QStringLiteral("localhost") << true << true;
        QTest::newRow("unknown CA") << QStringLiteral("localhost") << false << false;
        QTest::newRow("other host") << QStringLiteral("relief.example") << true << false;
    }

    void tlsNeedsATrustedCertificateForTheHost()
    {
        QFETCH(QString, certifiedName);
        QFETCH(bool, withCa);
        QFETCH(bool, accepted);
        QTemporaryDir certs;
        QVERIFY(makeCertificates(certs.path(), certifiedName));
        QFile keyFile(certs.filePath(QStringLiteral("srv.key")));
        QVERIFY(keyFile.open(QIODevice::ReadOnly));
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        // value(0) yields a null certificate if the file holds none, instead of reading past the
        // end of the list.
        tls.setLocalCertificate(QSslCertificate::fromPath(certs.filePath(QStringLiteral("srv.pem"))).value(0));
        tls.setPrivateKey(QSslKey(&keyFile, QSsl::Rsa));
        m_client.reset();
        m_sim = std::make_unique<ReliefSim>();
        QVERIFY(m_sim->listen(0, tls));
        const QString path = m_dir.filePath(QStringLiteral("tls.ini"));
        QFile::remove(path);
        // Without the CA path the client has just the system's certificates to go by, and the CA
        // made above is not among them.
        m_sim->writeClientConfig(path, withCa ? certs.filePath(QStringLiteral("ca.pem")) : QString());
        Embosa client(EmbosaSettings::fromFile(path), nullptr);
        QSignalSpy token(&client, &Embosa::tokenGot);
        QSignalSpy failed(&client, &Embosa::apiFailed);
        client.getAccessToken();
        QTRY_COMPARE_WITH_TIMEOUT(token.size() + failed.size(), 1, 10000);
        QCOMPARE(token.size(), accepted ? 1 : 0);
        if (!accepted)
            QVERIFY(failed.first().at(1).toString().startsWith(QStringLiteral("网络错误：")));
    }

    // A peer that answers too slowly ends the call with a time-out instead of an endless wait.
    void slowAnswersTimeOut()
    {
        const QString path = m_dir.filePath(QStringLiteral("slow.ini"));
        QFile::remove(path);
        m_sim->writeClientConfig(path);
        {
            // The inner block ends the life of the QSettings object, which writes the value to
            // disk before fromFile() reads it.
            QSettings ini(path, QSettings::IniFormat);
            ini.setValue(QStringLiteral("Service/TimeoutMs"), 400);
        }
        Embosa client(EmbosaSettings::fromFile(path), nullptr);
        QSignalSpy token(&client, &Embosa::tokenGot);
        client.getAccessToken();
        QVERIFY(token.wait(5000));
        // The answer comes long after the wait below, and the default time-out (30 s) would end the
        // call after it: only the configured one can end the call within the wait.
        m_sim->setSlowDelayMs(120000);
        // The token has already been fetched under the same short time-out; the delay applies to
        // the list call alone.
        m_sim->setFault(API_GET_ORDER, ReliefSim::Fault::Slow);
        QSignalSpy failed(&client, &Embosa::apiFailed);
        QElapsedTimer timer;
        timer.start();
        client.getOrderList(1, 20, {}, {});
        QVERIFY(failed.wait(25000));
        // Not at once (the time-out's coarse timer may fire a little early: seen at 379 ms of 400).
        QVERIFY2(timer.elapsed() >= 200, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(failed.first().at(1).toString(), QStringLiteral("网络错误：请求超时"));
    }

    // Plain http to another machine is taken only for the host the settings name, with a warning;
    // the requests go to the stand-in as a proxy, so the named host needs no address of its own.
    void plainHttpReachesOnlyTheNamedHost_data()
    {
        QTest::addColumn<QString>("allowed");
        QTest::addColumn<bool>("reached");
        QTest::newRow("named") << QStringLiteral("relief-lab.test") << true;
        // Host names are compared without regard to case.
        QTest::newRow("named in capitals") << QStringLiteral("RELIEF-LAB.TEST") << true;
        QTest::newRow("another host named") << QStringLiteral("other.test") << false;
        QTest::newRow("none named") << QString() << false;
    }

    void plainHttpReachesOnlyTheNamedHost()
    {
        QFETCH(QString, allowed);
        QFETCH(bool, reached);
        QMap<QString, QString> changes{{QStringLiteral("Host"), QStringLiteral("relief-lab.test")}};
        // For the last row the key is left out of the file entirely, so plain http to another
        // machine is refused by default.
        if (!allowed.isEmpty())
            changes.insert(QStringLiteral("PlainHttpHost"), allowed);
        const QString path = settingsFileWith(QStringLiteral("plain.ini"), changes);
        const QNetworkProxy previous = QNetworkProxy::applicationProxy();
        const auto restore = qScopeGuard([previous] { QNetworkProxy::setApplicationProxy(previous); });
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), m_sim->port()));
        // The warning is expected while the client is being built, so the log has to be empty
        // before that and is searched before any call is made.
        g_log.clear();
        Embosa client(EmbosaSettings::fromFile(path), nullptr);
        QCOMPARE(client.isConfigured(), reached);
        QCOMPARE(client.sendsInTheClear(), reached);
        const bool warned = std::any_of(g_log.cbegin(), g_log.cend(),
                                        [](const QString &line) { return line.contains(QLatin1String("unencrypted")); });
        QCOMPARE(warned, reached);
        QSignalSpy token(&client, &Embosa::tokenGot);
        QSignalSpy failed(&client, &Embosa::apiFailed);
        client.getAccessToken();
        if (reached) {
            QVERIFY(token.wait(5000));
            QCOMPARE(m_sim->requests().size(), 1);
            QCOMPARE(m_sim->requests().first().headers.value("host"),
                     QByteArray("relief-lab.test:") + QByteArray::number(m_sim->port()));
        } else {
            // Refused before the call returns, as with the other local refusals, so there is no
            // need to wait.
            QCOMPARE(failed.size(), 1);
            QVERIFY(m_sim->requests().isEmpty());
        }
    }

    void malformedSettingsSendNothingAndHideTheSecret_data()
    {
        // Each row spoils one key of otherwise good settings, so the refusal can be traced to that
        // key.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("short key") << QStringLiteral("AppKey") << QStringLiteral("abc123");
        QTest::newRow("upper-case key") << QStringLiteral("AppKey") << QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
        QTest::newRow("secret with plus") << QStringLiteral("AppSecret") << QStringLiteral("abc+defghijklmnopqrstuvwxyz0123456789ABCDEF");
        // Plain http is the scheme in use here, and no PlainHttpHost is set, so a host on another
        // machine is enough to make the settings unusable.
        QTest::newRow("http elsewhere") << QStringLiteral("Host") << QStringLiteral("relief.example.com");
        QTest::newRow("no host") << QStringLiteral("Host") << QString();
        QTest::newRow("ftp") << QStringLiteral("Scheme") << QStringLiteral("ftp");
    }

    void malformedSettingsSendNothingAndHideTheSecret()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        const QString path = settingsFileWith(QStringLiteral("bad.ini"), {{key, value}});
        // Cleared before construction, because the single line counted below covers building the
        // client and the refused call together.
        g_log.clear();
        Embosa client(EmbosaSettings::fromFile(path), nullptr);
        QVERIFY(!client.isConfigured());
        QSignalSpy failed(&client, &Embosa::apiFailed);
        client.getAccessToken();
        QCOMPARE(failed.size(), 1);
        QTest::qWait(50);
        QVERIFY(m_sim->requests().isEmpty());
        // One line in all: the refused call must not add a second one.
        QCOMPARE(g_log.size(), 1);
        QVERIFY(!g_log.first().contains(m_sim->appSecret()));
        QVERIFY(!g_log.first().contains(m_sim->appKey()));
        // Every string contains the empty one, so the row without a host can't be checked this
        // way.
        if (!value.isEmpty())
            QVERIFY(!g_log.first().contains(value));
    }
};

// The generated moc file is included after this because the Q_OBJECT class is defined in a source
// file, not in a header.
VARNEX_TEST_MAIN(TestEmbosa)
#include "tst_embosa.moc"
