/*
 * Drives one EmbosaWrapper against a simulated service and checks three things: the results it
 * emits, the requests that reach the simulator, and the text it logs. Each test gets a new
 * simulator and a new facade, joined by a config file the simulator writes. Emitted results are
 * appended to one list, which tests search by API name or read by position. A typical test waits
 * until the facade is ready, issues calls, runs the event loop until enough results have arrived,
 * and then compares counts and contents. Results and recorded requests accumulate during a test,
 * so expected counts are running totals unless the test clears the list.
 */
#include "TestEnvironment.h"

#include "ApiConsts.h"
#include "CodeDecoding.h"
#include "EmbosaSettings.h"
#include "EmbosaWrapper.h"
#include "ReliefSim.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

using namespace ApiConsts;

namespace {

// Global because a Qt message handler is a plain function with no object to store into.
QStringList g_log;
// Stays null until initTestCase() has installed captureLog and received the handler that was
// active before.
QtMessageHandler g_previous = nullptr;

// Records each message but forwards everything except debug output. The forwarding matters: the
// previous handler belongs to QtTest and serves QTest::ignoreMessage, so a swallowed warning would
// count there as never received and fail the test.
void captureLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    g_log << message;
    if (g_previous && type != QtDebugMsg)
        g_previous(type, context, message);
}

// Compared for equality, so any change to the facade's refusal text must be repeated here.
const QString kNotReady = QStringLiteral("鉴权模块未初始化或正在初始化中");

} // namespace

class TestEmbosaWrapper : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    // Declared before the facade, so that the facade is also destroyed first when the test object
    // itself goes away.
    std::unique_ptr<ReliefSim> m_sim;
    std::unique_ptr<EmbosaWrapper> m_facade;
    // Kept in order of arrival; some tests rely on positions, such as a logout at index 0 before
    // the failure at index 1.
    QList<ApiResult> m_results;

    // Also called in the middle of a test to repeat the start-up under a fault, so it must work
    // when a config file already exists.
    void makeFacade()
    {
        const QString path = m_dir.filePath(QStringLiteral("relief.ini"));
        // The directory outlives the single test and the file name is fixed, so settings from the
        // previous simulator have to go first.
        QFile::remove(path);
        m_sim->writeClientConfig(path);
        m_facade = std::make_unique<EmbosaWrapper>(EmbosaSettings::fromFile(path));
        // The connection ends with the facade that emits, so building a second facade does not
        // record results twice.
        connect(m_facade.get(), &EmbosaWrapper::apiResult, this, [this](const ApiResult &r) { m_results.append(r); });
    }

    // QTest::qWait runs the event loop, without which no reply would be processed. The state is
    // returned rather than asserted here, because a failing QVERIFY leaves only the function it
    // stands in.
    bool waitReady(int timeoutMs = 30000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!m_facade->isReady() && timer.elapsed() < timeoutMs)
            QTest::qWait(10);
        return m_facade->isReady();
    }

    // Returns a copy in order of arrival, so first() is the oldest result and the list stays valid
    // while new results come in.
    QList<ApiResult> resultsNamed(const QString &name) const
    {
        QList<ApiResult> named;
        for (const ApiResult &r : m_results) {
            if (r.apiName == name)
                named.append(r);
        }
        return named;
    }

    // The count is a total that includes results already in the list: to wait for a second login
    // result, pass 2, not 1. It returns as soon as the count is reached and so cannot rule out
    // extra results; tests that expect exactly one wait a little longer and then compare the size.
    bool waitFor(const QString &name, int count = 1, int timeoutMs = 30000)
    {
        QElapsedTimer timer;
        timer.start();
        while (resultsNamed(name).size() < count && timer.elapsed() < timeoutMs)
            QTest::qWait(10);
        return resultsNamed(name).size() >= count;
    }

    // Compares the first path segment only, so requests that differ in later segments or in the
    // query count together. A request without segments yields an empty string and adds 0.
    int requestsTo(const QString &api) const
    {
        int n = 0;
        for (const ReliefSim::Request &r : m_sim->requests())
            n += r.segments.value(0) == api;
        return n;
    }

    // An order with two uploads and three generated files, all ids distinct unless shared is given.
    QString orderWithFiles(int uploads, int generated, const QString &sharedId = QString())
    {
        ReliefSim::Order order;
        // The content carries the index, so upload 1 holds "upload-1" and a test can tell whether
        // bytes ended up in the right record.
        for (int i = 0; i < uploads; ++i)
            order.uploaded << m_sim->addFile(QStringLiteral("u%1.png").arg(i), QByteArray("upload-") + QByteArray::number(i));
        for (int i = 0; i < generated; ++i)
            order.generated << m_sim->addFile(QStringLiteral("g%1.png").arg(i), QByteArray("relief-") + QByteArray::number(i));
        // Appended last, so tests find the shared file at the end of the generated images, even
        // when generated is 0.
        if (!sharedId.isEmpty())
            order.generated << sharedId;
        return m_sim->addOrder(order);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        g_previous = qInstallMessageHandler(captureLog);
    }

    // The simulator must be listening before its config is written, and the list and log are
    // emptied before the facade exists, so that start-up results and messages belong to the new
    // test.
    void init()
    {
        m_sim = std::make_unique<ReliefSim>();
        QVERIFY(m_sim->listen());
        m_results.clear();
        g_log.clear();
        makeFacade();
    }

    // The facade goes first, so it never runs without the simulator it talks to.
    void cleanup()
    {
        m_facade.reset();
        m_sim.reset();
    }

    // There is deliberately no wait at the start: the event loop has not run since the facade was
    // built, so it cannot be ready. The refusal is emitted inside login() itself, which is why the
    // result is there on the next line.
    void callsBeforeReadyAreRefusedWithoutSending()
    {
        m_facade->login(QStringLiteral("a"), QStringLiteral("b"));
        QCOMPARE(m_results.size(), 1);
        QCOMPARE(m_results.first().apiName, API_LOGIN);
        QCOMPARE(m_results.first().message, kNotReady);
        QCOMPARE(m_results.first().code, 500);
        QVERIFY(waitReady());
        QCOMPARE(resultsNamed(API_GET_RSA_KEY).size(), 1);
        QVERIFY(resultsNamed(API_GET_RSA_KEY).first().success);
        // A refused call is dropped, not queued until the facade becomes ready.
        QCOMPARE(requestsTo(API_LOGIN), 0);
        // The refusal released the key: a login now goes out.
        m_sim->addAccount(QStringLiteral("a"), QStringLiteral("b"));
        m_facade->login(QStringLiteral("a"), QStringLiteral("b"));
        // The refusal above was the first result under this name, so the real answer is the
        // second.
        QVERIFY(waitFor(API_LOGIN, 2));
        QVERIFY(resultsNamed(API_LOGIN).last().success);
        QCOMPARE(resultsNamed(API_LOGIN).last().message, LOGIN_SUCCESS);
    }

    void heldKeysRefuseDuplicatesUntilTheirResult()
    {
        QVERIFY(waitReady());
        m_results.clear();
        // Has to be registered before the calls. It also acts as a check, because QtTest fails the
        // test if the warning never appears.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("\\[并发拦截\\].*getOrder")));
        m_facade->getOrderList();
        m_facade->getOrderList();
        QVERIFY(waitFor(API_GET_ORDER));
        // Gives a duplicate that was sent after all the time to produce a second result.
        QTest::qWait(50);
        QCOMPARE(resultsNamed(API_GET_ORDER).size(), 1);
        // any_cast throws unless the type matches exactly, optional included. The optional tells
        // an empty list apart from no list at all.
        const auto list = std::any_cast<std::optional<QList<OrderInfo>>>(resultsNamed(API_GET_ORDER).first().data);
        QVERIFY(list.has_value() && list->isEmpty());
        // Without arguments the page size is sent as 20, while an unset start time is left out of
        // the query altogether.
        QCOMPARE(m_sim->requests().last().query.queryItemValue(PARAM_PAGE_SIZE), QStringLiteral("20"));
        QVERIFY(!m_sim->requests().last().query.hasQueryItem(PARAM_START_TIME));
        m_facade->getOrderList();
        QVERIFY(waitFor(API_GET_ORDER, 2));

        // Two registrations are both forwarded.
        m_facade->registerUser(QStringLiteral("x"), QStringLiteral("p"), {}, {});
        m_facade->registerUser(QStringLiteral("y"), QStringLiteral("p"), {}, {});
        QVERIFY(waitFor(API_REGISTER, 2));
    }

    // Regression: per-order keys stayed held after a failed detail or payment-code request.
    void perOrderKeysAreFreedOnFailureToo()
    {
        QVERIFY(waitReady());
        m_results.clear();
        // The second round proves the release: a key still held would refuse the call without a
        // result, and the total would stay at 1.
        for (int round = 1; round <= 2; ++round) {
            m_facade->getOrderDetail(QStringLiteral("missing"));
            m_facade->getWechatPayQRCode(QStringLiteral("missing"));
            QVERIFY(waitFor(QStringLiteral("getOrder/missing"), round));
            QVERIFY(waitFor(API_GET_WECHAT_PAY_CODE, round));
        }
        QCOMPARE(resultsNamed(API_GET_WECHAT_PAY_CODE).last().message, ERR_ORDER_NOT_FOUND);
        // Regression: an empty account left the login key held (the refusal came under another name).
        m_facade->login(QString(), QStringLiteral("p"));
        // This refusal is emitted at once and named after the encryption step, so the wait for
        // API_LOGIN below can only be met by the second login.
        QCOMPARE(resultsNamed(RSA_ENCRYPTION).size(), 1);
        m_facade->login(QStringLiteral("nobody"), QStringLiteral("p"));
        QVERIFY(waitFor(API_LOGIN));
    }

    void paymentCodeDecodesToTheLink()
    {
        QVERIFY(waitReady());
        const QString first = m_sim->addOrder({});
        const QString second = m_sim->addOrder({});
        // The key contains the order id, so the repeated call for the first order is refused while
        // the second order goes through.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("getWechatPayCodeUrl_") + first));
        m_facade->getWechatPayQRCode(first);
        m_facade->getWechatPayQRCode(first);
        m_facade->getWechatPayQRCode(second);
        QVERIFY(waitFor(API_GET_WECHAT_PAY_CODE, 2));
        QTest::qWait(50);
        // Three calls, one of them refused, leave two results.
        QCOMPARE(resultsNamed(API_GET_WECHAT_PAY_CODE).size(), 2);
        QStringList decoded;
        for (const ApiResult &r : resultsNamed(API_GET_WECHAT_PAY_CODE)) {
            QVERIFY(r.success);
            const QPixmap pixmap = std::any_cast<QPixmap>(r.data);
            QCOMPARE(pixmap.size(), QSize(180, 180));
            const QImage image = pixmap.toImage().convertToFormat(QImage::Format_Grayscale8);
            // The quiet zone is part of the picture: its border is white.
            QCOMPARE(qGray(image.pixel(0, 0)), 255);
            // Pixel 179 is the last one in a picture 180 wide, so both opposite corners are
            // covered.
            QCOMPARE(qGray(image.pixel(179, 179)), 255);
            decoded << CodeDecoding::decode(image).text;
        }
        // The two replies may arrive in either order, so both lists are sorted before they are
        // compared.
        decoded.sort();
        QStringList expected{QStringLiteral("weixin://wxpay/bizpayurl?pr=") + first,
                             QStringLiteral("weixin://wxpay/bizpayurl?pr=") + second};
        expected.sort();
        QCOMPARE(decoded, expected);
        // The key is free again after its result.
        m_facade->getWechatPayQRCode(first);
        QVERIFY(waitFor(API_GET_WECHAT_PAY_CODE, 3));
        // Empty text gives a null pixmap, not a picture of an empty code.
        QVERIFY(EmbosaWrapper::generateQRCode(QString(), 180).isNull());
    }

    void logoutDropsReadinessUntilTheNewKey()
    {
        QVERIFY(waitReady());
        // Removes the key result from start-up; otherwise the wait for API_GET_RSA_KEY below would
        // be met by the old one.
        m_results.clear();
        m_facade->logout();
        // The logout result is emitted during the call, before the event loop runs again.
        QCOMPARE(m_results.size(), 1);
        QCOMPARE(m_results.first().apiName, API_LOGOUT);
        QVERIFY(m_results.first().success);
        m_facade->login(QStringLiteral("a"), QStringLiteral("b"));
        QCOMPARE(m_results.last().message, kNotReady);
        QVERIFY(waitFor(API_GET_RSA_KEY));
        QVERIFY(m_facade->isReady());
    }

    void serviceFailuresMapTheirCodes_data()
    {
        // Stored as int so that the enum needs no metatype declaration; the test casts it back.
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("code");
        using F = ReliefSim::Fault;
        QTest::newRow("unreadable") << int(F::NonJson) << QStringLiteral("内部解析错误，请检查服务端响应内容解析器") << 500;
        // A 401 at HTTP level is reported with code 500, unlike a 401 inside the reply envelope,
        // which keeps its code and logs out.
        QTest::newRow("http 401") << int(F::Http401) << QStringLiteral("token失效，请重新登录") << 500;
        QTest::newRow("server error") << int(F::Http500) << QStringLiteral("网络错误：HTTP 500 Error") << 500;
    }

    void serviceFailuresMapTheirCodes()
    {
        QFETCH(int, fault);
        QFETCH(QString, message);
        QFETCH(int, code);
        QVERIFY(waitReady());
        m_results.clear();
        m_sim->setFault(API_GET_ORDER, ReliefSim::Fault(fault), 1);
        m_facade->getOrderList();
        QVERIFY(waitFor(API_GET_ORDER));
        // A size of 1 also shows that no logout result came ahead of the failure, not even for
        // HTTP 401.
        QCOMPARE(m_results.size(), 1);
        QCOMPARE(m_results.first().message, message);
        QCOMPARE(m_results.first().code, code);
        QVERIFY(!m_results.first().data.has_value());
    }

    void envelope401LogsOutFirstThenFails()
    {
        QVERIFY(waitReady());
        m_results.clear();
        m_sim->setFault(API_GET_ORDER, ReliefSim::Fault::Envelope401, 1);
        // Starts as true, so the check below passes only if the handler ran and saw the facade not
        // ready.
        bool readyAtFailure = true;
        // Readiness must be read while the failure is being emitted, since the renewal that
        // follows restores it.
        connect(m_facade.get(), &EmbosaWrapper::apiResult, this, [&](const ApiResult &r) {
            if (r.apiName == API_GET_ORDER)
                readyAtFailure = m_facade->isReady();
        });
        m_facade->getOrderList();
        QVERIFY(waitFor(API_GET_ORDER));
        QCOMPARE(m_results.at(0).apiName, API_LOGOUT);
        QCOMPARE(m_results.at(1).apiName, API_GET_ORDER);
        QCOMPARE(m_results.at(1).code, 401);
        QVERIFY(!readyAtFailure);
        QVERIFY(waitFor(API_GET_RSA_KEY));
        QVERIFY(m_facade->isReady());
    }

    // A renewal refused again waits for the back-off instead of hammering the service.
    void repeated401WaitsForTheBackOff()
    {
        QVERIFY(waitReady());
        m_results.clear();
        m_sim->setFault(API_GET_ORDER, ReliefSim::Fault::Envelope401, 1);
        m_sim->setFault(API_TOKEN, ReliefSim::Fault::Envelope401, 1);
        QElapsedTimer timer;
        timer.start();
        m_facade->getOrderList();
        QVERIFY(waitFor(API_TOKEN));
        // One token request at start-up and one refused renewal make 2; the retry after the
        // back-off brings the total to 3.
        QCOMPARE(requestsTo(API_TOKEN), 2);
        QVERIFY(waitReady(30000));
        // A lower bound only: the time also includes the list request and the refused renewal.
        QVERIFY2(timer.elapsed() >= 900, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(requestsTo(API_TOKEN), 3);
    }

    void failedStartUpIsRetried()
    {
        // The facade from init() is replaced before it has run, so that the fault hits the
        // start-up of the new one.
        m_facade.reset();
        m_sim->setFault(API_GET_RSA_KEY, ReliefSim::Fault::Http500, 1);
        m_results.clear();
        makeFacade();
        QVERIFY(waitFor(API_GET_RSA_KEY));
        QVERIFY(!resultsNamed(API_GET_RSA_KEY).first().success);
        QVERIFY(waitReady(30000));
        // The retry starts again from the token, not from the key request that failed, hence two
        // token requests.
        QCOMPARE(requestsTo(API_TOKEN), 2);
    }

    void batchDeliversTheOrderWithAllBytes()
    {
        QVERIFY(waitReady());
        const QString id = orderWithFiles(2, 3);
        m_facade->downloadOrderImages(id);
        QVERIFY(waitFor(API_BATCH_DOWNLOAD));
        const ApiResult result = resultsNamed(API_BATCH_DOWNLOAD).first();
        QVERIFY(result.success);
        QCOMPARE(result.message, QStringLiteral("批量下载完成"));
        const OrderInfo order = std::any_cast<OrderInfo>(result.data);
        QCOMPARE(order.id, id);
        // Two uploads and three generated files, each requested once.
        QCOMPARE(requestsTo(API_DOWNLOAD_FILE), 5);
        QCOMPARE(order.uploadedImages.size(), 2);
        QCOMPARE(order.uploadedImages.at(1).fileData, QByteArray("upload-1"));
        // The three generated files come back as one group, so the outer list has one entry and
        // the inner list three.
        QCOMPARE(order.generatedImages.size(), 1);
        QCOMPARE(order.generatedImages.first().size(), 3);
        QCOMPARE(order.generatedImages.first().at(2).fileData, QByteArray("relief-2"));
        // Files fetched for a batch are not also reported one by one.
        QVERIFY(resultsNamed(API_DOWNLOAD_FILE).isEmpty());
    }

    void sharedFileIsFetchedOnceAndFillsEveryRecord()
    {
        QVERIFY(waitReady());
        ReliefSim::Order order;
        const QString shared = m_sim->addFile(QStringLiteral("s.png"), "shared");
        order.uploaded << shared;
        order.generated << shared;
        const QString id = m_sim->addOrder(order);
        m_facade->downloadOrderImages(id);
        QVERIFY(waitFor(API_BATCH_DOWNLOAD));
        const OrderInfo got = std::any_cast<OrderInfo>(resultsNamed(API_BATCH_DOWNLOAD).first().data);
        // Two records name the same file id, yet one request fills both.
        QCOMPARE(requestsTo(API_DOWNLOAD_FILE), 1);
        QCOMPARE(got.uploadedImages.first().fileData, QByteArray("shared"));
        QCOMPARE(got.generatedImages.first().first().fileData, QByteArray("shared"));
    }

    void orderWithoutFilesCompletesAtOnce()
    {
        QVERIFY(waitReady());
        const QString id = m_sim->addOrder({});
        for (int round = 1; round <= 2; ++round) {
            m_facade->downloadOrderImages(id);
            QVERIFY(waitFor(API_BATCH_DOWNLOAD, round));
            QVERIFY(resultsNamed(API_BATCH_DOWNLOAD).last().success);
            // With nothing to download, success carries an empty message instead of the completion
            // text.
            QVERIFY(resultsNamed(API_BATCH_DOWNLOAD).last().message.isEmpty());
        }
        QCOMPARE(requestsTo(API_DOWNLOAD_FILE), 0);
    }

    void failingFileInterruptsTheBatchOnce_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("cause");
        QTest::newRow("empty file") << int(ReliefSim::Fault::EmptyBody) << ERR_FILE_EMPTY;
        // Only the start of the message is compared, so the wording of the network error itself
        // may vary.
        QTest::newRow("dropped transfer") << int(ReliefSim::Fault::DropConnection) << QStringLiteral("网络错误：");
        QTest::newRow("oversized") << int(ReliefSim::Fault::Oversized) << QStringLiteral("网络错误：响应超过大小上限");
    }

    void failingFileInterruptsTheBatchOnce()
    {
        QFETCH(int, fault);
        QFETCH(QString, cause);
        QVERIFY(waitReady());
        const QString id = orderWithFiles(2, 3);
        // The first generated file follows two uploads, which makes it the third of five and
        // leaves files both before and after it.
        const QString third = m_sim->order(id).generated.at(0);
        m_sim->setFileFault(third, ReliefSim::Fault(fault));
        // Expected for this row only; registering it for the others would fail them, as the
        // warning would never come.
        if (ReliefSim::Fault(fault) == ReliefSim::Fault::EmptyBody)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(ERR_FILE_EMPTY));
        m_facade->downloadOrderImages(id);
        QVERIFY(waitFor(API_BATCH_DOWNLOAD, 1, 10000));
        // Lets the remaining files arrive, so that a second batch result would show up in the
        // count.
        QTest::qWait(200);
        QCOMPARE(resultsNamed(API_BATCH_DOWNLOAD).size(), 1);
        const ApiResult result = resultsNamed(API_BATCH_DOWNLOAD).first();
        QVERIFY(!result.success);
        QCOMPARE(result.code, 500);
        QVERIFY2(result.message.startsWith(QStringLiteral("订单批量下载中断：") + cause), qPrintable(result.message));
        // Files still on their way arrive as loose downloads, never as a second batch result.
        for (const ApiResult &r : resultsNamed(API_DOWNLOAD_FILE))
            QVERIFY(r.success);
        // The key is free: with the fault gone the batch completes.
        m_sim->clearFaults();
        m_facade->downloadOrderImages(id);
        QVERIFY(waitFor(API_BATCH_DOWNLOAD, 2));
        QVERIFY(resultsNamed(API_BATCH_DOWNLOAD).last().success);
    }

    // When the order detail cannot be fetched, its error becomes the cause in the batch message
    // and no separate detail result is emitted. The second round shows that the batch key was
    // freed.
    void failedDetailEndsItsBatch()
    {
        QVERIFY(waitReady());
        for (int round = 1; round <= 2; ++round) {
            m_facade->downloadOrderImages(QStringLiteral("404"));
            QVERIFY(waitFor(API_BATCH_DOWNLOAD, round));
        }
        QCOMPARE(resultsNamed(API_BATCH_DOWNLOAD).last().message, QStringLiteral("订单批量下载中断：查无记录"));
        QVERIFY(resultsNamed(QStringLiteral("getOrder/404")).isEmpty());
    }

    void secondClickOnARunningBatchIsIgnored()
    {
        QVERIFY(waitReady());
        const QString id = orderWithFiles(1, 1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("batchDownload_") + id));
        m_facade->downloadOrderImages(id);
        m_facade->downloadOrderImages(id);
        QVERIFY(waitFor(API_BATCH_DOWNLOAD));
        QTest::qWait(100);
        QCOMPARE(resultsNamed(API_BATCH_DOWNLOAD).size(), 1);
        // An ignored click emits no result, so the log is the only place where it can be seen.
        QVERIFY(g_log.join(QLatin1Char('\n')).contains(QStringLiteral("正在批量下载中，忽略重复点击")));
    }

    // A file both orders share and both wait for last completes both batches, each once.
    void twoOrdersSharingTheLastFileBothComplete()
    {
        QVERIFY(waitReady());
        const QString shared = m_sim->addFile(QStringLiteral("shared.png"), "shared");
        // The delay holds the shared file back until the others have arrived, so both batches are
        // waiting for it alone.
        m_sim->setSlowDelayMs(400);
        m_sim->setFileFault(shared, ReliefSim::Fault::Slow);
        const QString a = orderWithFiles(1, 1, shared);
        // With no generated files of its own, this order's generated list holds just the shared
        // file.
        const QString b = orderWithFiles(2, 0, shared);
        m_facade->downloadOrderImages(a);
        m_facade->downloadOrderImages(b);
        QVERIFY(waitFor(API_BATCH_DOWNLOAD, 2));
        QTest::qWait(100);
        QCOMPARE(resultsNamed(API_BATCH_DOWNLOAD).size(), 2);
        // Two results could both belong to one order; collecting the ids shows that each order got
        // its own.
        QSet<QString> ids;
        for (const ApiResult &r : resultsNamed(API_BATCH_DOWNLOAD)) {
            QVERIFY(r.success);
            const OrderInfo order = std::any_cast<OrderInfo>(r.data);
            ids.insert(order.id);
            QCOMPARE(order.generatedImages.first().last().fileData, QByteArray("shared"));
        }
        QCOMPARE(ids, (QSet<QString>{a, b}));
        // Regression: the shared file was fetched once per batch, the second copy arriving loose.
        QVERIFY(resultsNamed(API_DOWNLOAD_FILE).isEmpty());
        // Two own files for each order plus the shared one make 5; fetching the shared file per
        // batch would make 6.
        QCOMPARE(requestsTo(API_DOWNLOAD_FILE), 5);
    }

    void orderFlowKeepsSecretsOutOfTheLog()
    {
        QVERIFY(waitReady());
        const QString password = QStringLiteral("Very-Secret-42");
        m_facade->registerUser(QStringLiteral("li"), password, {}, {});
        QVERIFY(waitFor(API_REGISTER));
        m_facade->login(QStringLiteral("li"), password);
        QVERIFY(waitFor(API_LOGIN));
        QVERIFY(resultsNamed(API_LOGIN).first().success);
        const QString image = m_dir.filePath(QStringLiteral("pic.png"));
        QImage(16, 16, QImage::Format_RGB32).save(image);
        m_facade->createOrder(QStringLiteral("1"), {image});
        QVERIFY(waitFor(API_CREATE_ORDER));
        const QString orderId = std::any_cast<QString>(resultsNamed(API_CREATE_ORDER).first().data);
        // Makes an order request fail, so that the search below also covers error texts.
        m_sim->setFault(API_GET_ORDER, ReliefSim::Fault::Http500, 1);
        m_facade->getOrderList();
        m_facade->downloadOrderImages(orderId);
        QVERIFY(waitFor(API_BATCH_DOWNLOAD));
        QVERIFY(waitFor(API_GET_ORDER));
        // The bare parameter name catches a logged query string whatever the token value is.
        QStringList secrets{password, m_sim->appKey(), m_sim->appSecret(), QStringLiteral("token=")};
        for (const ReliefSim::Request &r : m_sim->requests()) {
            const QString token = r.query.queryItemValue(PARAM_TOKEN);
            // An empty string is contained in every text and would make the checks below fail each
            // time.
            if (!token.isEmpty())
                secrets << token;
        }
        // Joined only after the last wait, so it covers everything from start-up to the final
        // result.
        const QString everything = g_log.join(QLatin1Char('\n'));
        for (const ApiResult &r : m_results) {
            for (const QString &secret : secrets)
                QVERIFY2(!r.message.contains(secret), qPrintable(r.message));
        }
        for (const QString &secret : secrets)
            QVERIFY2(!everything.contains(secret), qPrintable(secret));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc code has to be included at the
// end, after the definition.
VARNEX_TEST_MAIN(TestEmbosaWrapper)
#include "tst_embosawrapper.moc"
