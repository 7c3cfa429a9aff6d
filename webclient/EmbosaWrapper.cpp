/*
 * Puts a single result signal in front of the REST client and keeps it supplied with a token and
 * an RSA key. Start-up runs from requestToken() through tokenGot to onRsaKeyGot(), with
 * m_initState going 1, 3, 4; service calls are turned away unless it is 4. Most calls also take a
 * key in m_runningOperations, which emitSuccess() or emitError() gives back when the outcome
 * arrives. A batch download chains two stages: the order's detail is fetched while its id waits in
 * m_pendingBatchOrders, then a context in m_batchContexts collects the files until the last one
 * arrives or one fails.
 */
#include "EmbosaWrapper.h"

#include "ApiConsts.h"
#include "Embosa.h"
#include "JsonParser.h"

#include <QCoreApplication>
#include <QDebug>
#include <QImage>
#include <QMutexLocker>
#include <QTimer>

#include <qrencode.h>

#include <mutex>

namespace {

constexpr int kFirstRetryMs = 1000;
constexpr int kLastRetryMs = 60000;

// Gives each order its own lock, so the same call may run for different orders at once: order "17"
// yields the call name followed by "_17".
QString perOrderKey(const QString &apiName, const QString &orderId)
{
    return apiName + QStringLiteral("_%1").arg(orderId);
}

EmbosaWrapper *g_instance = nullptr;

} // namespace

EmbosaWrapper *EmbosaWrapper::instance()
{
    // The flag is spent after the first call, so once the post routine has deleted the object this
    // method returns null and does not build a second one. The object lives in the thread that
    // made the first call.
    static std::once_flag once;
    std::call_once(once, [] {
        g_instance = new EmbosaWrapper(EmbosaSettings::load());
        // Gone with the application object, while the network stack still exists.
        qAddPostRoutine([] {
            delete g_instance;
            g_instance = nullptr;
        });
    });
    return g_instance;
}

EmbosaWrapper::EmbosaWrapper(const EmbosaSettings &settings, QObject *parent)
    : QObject(parent), m_client(new Embosa(settings, this)), m_retryTimer(new QTimer(this))
{
    m_initState = 0;
    qRegisterMetaType<ApiResult>();
    m_retryTimer->setSingleShot(true);
    connect(m_retryTimer, &QTimer::timeout, this, &EmbosaWrapper::requestToken);
    // Connections must exist before the first request, because the client can refuse at once and
    // signal the failure from inside requestToken().
    setupConnections();
    requestToken();
}

EmbosaWrapper::~EmbosaWrapper() = default;

bool EmbosaWrapper::sendsInTheClear() const
{
    return m_client->sendsInTheClear();
}

void EmbosaWrapper::setupConnections()
{
    connect(m_client, &Embosa::tokenGot, this, [this] {
        // The key is requested only after the token has arrived. Calls are still turned away in
        // this state, until onRsaKeyGot() sets 4.
        m_initState = 3;
        m_client->getRSAKey();
    });
    connect(m_client, &Embosa::rsaPubKeyGot, this, &EmbosaWrapper::onRsaKeyGot);
    connect(m_client, &Embosa::loginSuccess, this, [this] { emitSuccess(ApiConsts::API_LOGIN, {}, ApiConsts::LOGIN_SUCCESS); });
    connect(m_client, &Embosa::registerSuccess, this, [this] { emitSuccess(ApiConsts::API_REGISTER, {}, ApiConsts::REGISTRY_SUCCESS); });
    connect(m_client, &Embosa::orderListGot, this, [this](const QJsonArray &list) {
        emitSuccess(ApiConsts::API_GET_ORDER, JsonParser::fromJson<QList<OrderInfo>>(QJsonValue(list)));
    });
    connect(m_client, &Embosa::orderCreated, this,
            [this](const QString &orderId) { emitSuccess(ApiConsts::API_CREATE_ORDER, orderId); });
    connect(m_client, &Embosa::wechatPayCodeGot, this, [this](const QString &link) {
        // currentOrderId() holds the order only while this signal is being delivered, so it has to
        // be read here, in a direct connection. It rebuilds the key that getWechatPayQRCode()
        // took.
        emitSuccess(ApiConsts::API_GET_WECHAT_PAY_CODE, generateQRCode(link, 180), QString(),
                    perOrderKey(ApiConsts::API_GET_WECHAT_PAY_CODE, m_client->currentOrderId()));
    });
    connect(m_client, &Embosa::userLogout, this, [this] { emitSuccess(ApiConsts::API_LOGOUT, {}); });
    connect(m_client, &Embosa::apiFailed, this, &EmbosaWrapper::onApiFailed);
    connect(m_client, &Embosa::orderDetailGot, this, &EmbosaWrapper::onOrderDetailGot);
    connect(m_client, &Embosa::fileDownloadedToMemory, this, &EmbosaWrapper::onFileDownloaded);
    connect(m_client, &Embosa::fileDownloadFailed, this, &EmbosaWrapper::onFileFailed);
}

// ---------------------------------------------------------------------------------------------
// Readiness, keys and results

void EmbosaWrapper::requestToken()
{
    // Leaving state 4 closes the gate in checkInitReady() until a new token and a new key have
    // both arrived.
    m_initState = 1;
    m_client->getAccessToken();
}

void EmbosaWrapper::scheduleRetry()
{
    // A timer already running is left alone, so several failures in a row cause one retry and
    // double the delay once.
    if (!m_client->isConfigured() || m_retryTimer->isActive())
        return;
    m_retryTimer->start(m_retryDelayMs);
    // Counted from a reset, the waits are 1000, 2000, 4000, 8000, 16000 and 32000 ms; the next
    // doubling would give 64000 and is capped at 60000.
    m_retryDelayMs = qMin(m_retryDelayMs * 2, kLastRetryMs);
}

void EmbosaWrapper::onRsaKeyGot()
{
    m_initState = 4;
    m_retryDelayMs = kFirstRetryMs;
    // A retry still pending from an earlier failure would otherwise fire requestToken() and take
    // the ready facade back to state 1.
    m_retryTimer->stop();
    emitSuccess(ApiConsts::API_GET_RSA_KEY, {});
}

bool EmbosaWrapper::checkInitReady(const QString &apiName)
{
    if (m_initState == 4)
        return true;
    emitError(apiName, tr("鉴权模块未初始化或正在初始化中"));
    return false;
}

// Does not wait: a key already held means false at once. The refused caller gets a log line but no
// apiResult, since the outcome of the running operation is still to come.
bool EmbosaWrapper::tryLockOperation(const QString &key)
{
    QMutexLocker locker(&m_lockMutex);
    if (m_runningOperations.contains(key)) {
        locker.unlock();
        qWarning().noquote() << "webclient.cpp/EmbosaWrapper.cpp [并发拦截] 操作正在执行中，已忽略重复调用:" << key;
        return false;
    }
    m_runningOperations.insert(key);
    return true;
}

void EmbosaWrapper::releaseOperation(const QString &key)
{
    // Removing a key that is not held does nothing, so outcomes of calls that took none, such as
    // the RSA key request, can pass through here too.
    QMutexLocker locker(&m_lockMutex);
    m_runningOperations.remove(key);
}

void EmbosaWrapper::emitSuccess(const QString &apiName, const std::any &data, const QString &message,
                                const QString &lockKey, int code)
{
    // The key is freed before the signal goes out, so a directly connected slot can start the same
    // operation again from its handler. An empty lockKey means the operation was locked under its
    // plain call name.
    releaseOperation(lockKey.isEmpty() ? apiName : lockKey);
    ApiResult result;
    result.success = true;
    result.apiName = apiName;
    result.message = message;
    result.code = code;
    result.data = data;
    emit apiResult(result);
}

void EmbosaWrapper::emitError(const QString &apiName, const QString &message, const QString &lockKey, int code)
{
    // Same order as in emitSuccess(): free first, then signal. The result's data stays an empty
    // std::any.
    releaseOperation(lockKey.isEmpty() ? apiName : lockKey);
    ApiResult result;
    result.success = false;
    result.apiName = apiName;
    result.message = message;
    result.code = code;
    emit apiResult(result);
}

// ---------------------------------------------------------------------------------------------
// Calls

void EmbosaWrapper::login(const QString &account, const QString &password)
{
    // Readiness is tested first, so a call turned away for that reason takes no key.
    if (!checkInitReady(ApiConsts::API_LOGIN) || !tryLockOperation(ApiConsts::API_LOGIN))
        return;
    m_client->login(account, password);
    // A refusal under another name (the credential encryption) must not leave the key held.
    if (!m_client->isRequestPending(ApiConsts::API_LOGIN))
        releaseOperation(ApiConsts::API_LOGIN);
}

void EmbosaWrapper::logout()
{
    if (!checkInitReady(ApiConsts::API_LOGOUT))
        return;
    if (tryLockOperation(ApiConsts::API_LOGOUT))
        m_client->logout();
    // Runs even when the logout was ignored as a duplicate. State 1 then turns further calls away
    // until the start-up sequence has finished again.
    requestToken();
}

void EmbosaWrapper::registerUser(const QString &account, const QString &password, const QString &nickName,
                                 const QString &phone)
{
    if (!checkInitReady(ApiConsts::API_REGISTER))
        return;
    m_client->registerUser(account, password, nickName, phone);
}

void EmbosaWrapper::getOrderList(int pageNum, int pageSize, const QString &startTime, const QString &endTime)
{
    if (!checkInitReady(ApiConsts::API_GET_ORDER) || !tryLockOperation(ApiConsts::API_GET_ORDER))
        return;
    m_client->getOrderList(pageNum, pageSize, startTime, endTime);
}

void EmbosaWrapper::getOrderDetail(const QString &orderId)
{
    if (!checkInitReady(ApiConsts::API_GET_ORDER_DETAIL) || !tryLockOperation(perOrderKey(ApiConsts::API_GET_ORDER_DETAIL, orderId)))
        return;
    m_client->getOrderDetail(orderId);
}

void EmbosaWrapper::createOrder(const QString &payment, const QStringList &files)
{
    if (!checkInitReady(ApiConsts::API_CREATE_ORDER) || !tryLockOperation(ApiConsts::API_CREATE_ORDER))
        return;
    m_client->createOrder(payment, files);
}

void EmbosaWrapper::getWechatPayQRCode(const QString &orderId)
{
    if (!checkInitReady(ApiConsts::API_GET_WECHAT_PAY_CODE)
        || !tryLockOperation(perOrderKey(ApiConsts::API_GET_WECHAT_PAY_CODE, orderId)))
        return;
    m_client->getWechatPayCodeUrl(orderId);
}

void EmbosaWrapper::downloadOrderImages(const QString &orderId)
{
    if (!checkInitReady(ApiConsts::API_BATCH_DOWNLOAD))
        return;
    const QString key = perOrderKey(ApiConsts::API_BATCH_DOWNLOAD, orderId);
    if (!tryLockOperation(key)) {
        qDebug().noquote() << "webclient.cpp/EmbosaWrapper.cpp 订单" << orderId << "正在批量下载中，忽略重复点击";
        return;
    }
    // Tested after locking, so that emitError() has this very key to give back.
    if (orderId.isEmpty()) {
        emitError(ApiConsts::API_BATCH_DOWNLOAD, tr("订单批量下载中断：%1").arg(ApiConsts::ERR_PARAM_LACK), key);
        return;
    }
    // Must come before the request, because a refusal can be signalled from inside
    // getOrderDetail() and onApiFailed() looks the order up in this set. The batch does not take
    // the detail call's key: if both are in flight for one order, the first answer serves the
    // batch and the second is reported as the detail.
    m_pendingBatchOrders.insert(orderId);
    m_client->getOrderDetail(orderId);
}

// ---------------------------------------------------------------------------------------------
// Client outcomes

void EmbosaWrapper::onApiFailed(const QString &apiName, const QString &msg, int code)
{
    const bool startUp = apiName == ApiConsts::API_TOKEN || apiName == ApiConsts::API_GET_RSA_KEY;
    // For example, two parallel calls both end in 401. The first finds state 4, sets 1 and asks
    // for a token; the second finds 1 and only starts the timer, which onRsaKeyGot() stops if the
    // renewal succeeds first.
    if (code == 401) {
        // The first 401 of a ready facade renews at once; later ones wait for the back-off.
        const bool wasReady = m_initState == 4;
        m_client->logout();
        m_initState = 1;
        if (wasReady)
            m_client->getAccessToken();
        else
            scheduleRetry();
    } else if (startUp && m_initState != 4) {
        scheduleRetry();
    }

    const QString message = code == -1 ? tr("内部解析错误，请检查服务端响应内容解析器") : msg;
    // Callers see just two failure codes: 401 stays 401, while anything else, such as 404 or -1,
    // becomes 500.
    const int resultCode = code == 401 ? 401 : 500;
    const QString orderId = m_client->currentOrderId();

    if (apiName == ApiConsts::API_GET_WECHAT_PAY_CODE) {
        emitError(apiName, message, perOrderKey(apiName, orderId), resultCode);
        return;
    }
    // Detail failures may arrive under the detail name or under the order call's name followed by
    // a slash and more. Both are mapped to the one key getOrderDetail() locks. A failed order list
    // carries the bare name and falls through to the last line, which frees that name.
    if (apiName == ApiConsts::API_GET_ORDER_DETAIL || apiName.startsWith(ApiConsts::API_GET_ORDER + QLatin1Char('/'))) {
        // A waiting batch takes the failure before a plain detail call does, and it is reported
        // under the batch's name.
        if (m_pendingBatchOrders.remove(orderId)) {
            endPendingBatch(orderId, message);
            return;
        }
        emitError(apiName, message, perOrderKey(ApiConsts::API_GET_ORDER_DETAIL, orderId), resultCode);
        return;
    }
    emitError(apiName, message, QString(), resultCode);
}

// Reports the failure and frees the batch key, nothing more. The caller must already have removed
// the order from m_pendingBatchOrders or m_batchContexts.
void EmbosaWrapper::endPendingBatch(const QString &orderId, const QString &message)
{
    emitError(ApiConsts::API_BATCH_DOWNLOAD, tr("订单批量下载中断：%1").arg(message),
              perOrderKey(ApiConsts::API_BATCH_DOWNLOAD, orderId));
}

void EmbosaWrapper::onOrderDetailGot(const QJsonObject &detail)
{
    const std::optional<OrderInfo> order = JsonParser::fromJson<OrderInfo>(QJsonValue(detail));
    const QString requested = m_client->currentOrderId();
    // Removing the id both tests for a waiting batch and consumes the mark, so a later detail of
    // the same order is reported as a detail again.
    if (order && m_pendingBatchOrders.remove(order->id)) {
        startBatchDownload(*order);
        return;
    }
    // The service answered for another order: the batch that asked cannot start.
    if (!requested.isEmpty() && m_pendingBatchOrders.remove(requested))
        endPendingBatch(requested, ApiConsts::ERR_ORDER_NOT_FOUND);
    // The payload is the std::optional<OrderInfo> itself, empty when the answer could not be read,
    // whereas batch results carry a plain OrderInfo. std::any_cast needs the exact type, so
    // receivers have to tell the two apart.
    emitSuccess(ApiConsts::API_GET_ORDER_DETAIL, order, QString(),
                perOrderKey(ApiConsts::API_GET_ORDER_DETAIL, order ? order->id : QString()));
    // emitSuccess() freed the key of the order that came back. If A was requested and B arrived,
    // or nothing could be parsed, A's key would stay held and block every later detail call for A.
    if (!requested.isEmpty() && (!order || order->id != requested))
        releaseOperation(perOrderKey(ApiConsts::API_GET_ORDER_DETAIL, requested));
}

void EmbosaWrapper::startBatchDownload(const OrderInfo &order)
{
    BatchDownloadContext context;
    context.order = order;
    // The set folds repeated ids: a file listed in several places is fetched once, and
    // applyFileDataToOrder() fills each place.
    for (const ImageFileInfo &file : order.uploadedImages)
        context.pendingFileIds.insert(file.fileId);
    for (const auto &group : order.generatedImages) {
        for (const ImageFileInfo &file : group)
            context.pendingFileIds.insert(file.fileId);
    }
    // With no files to wait for, no download signal would ever finish the batch, so it succeeds
    // here.
    if (context.pendingFileIds.isEmpty()) {
        emitSuccess(ApiConsts::API_BATCH_DOWNLOAD, order, QString(), perOrderKey(ApiConsts::API_BATCH_DOWNLOAD, order.id));
        return;
    }
    // A file another running batch waits for is already on its way and fills both.
    QSet<QString> ids = context.pendingFileIds;
    // If one batch still waits for a and b and this order needs b and c, only c is requested. This
    // batch keeps b in its own pending set and is served when the shared download ends.
    for (auto it = m_batchContexts.cbegin(); it != m_batchContexts.cend(); ++it) {
        if (it.key() != order.id)
            ids.subtract(it->pendingFileIds);
    }
    // The context has to be stored before the first download starts, since an outcome signalled
    // from inside downloadFile() is matched against m_batchContexts.
    m_batchContexts.insert(order.id, context);
    for (const QString &fileId : std::as_const(ids)) {
        // A refusal can end the batch from inside this loop.
        if (!m_batchContexts.contains(order.id))
            break;
        m_client->downloadFile(fileId);
    }
}

// Goes through all entries without stopping at the first match, because one file id may occur in
// several groups. QByteArray is implicitly shared, so repeated assignments do not duplicate the
// bytes.
void EmbosaWrapper::applyFileDataToOrder(OrderInfo &order, const QString &fileId, const QByteArray &bytes)
{
    for (ImageFileInfo &file : order.uploadedImages) {
        if (file.fileId == fileId)
            file.fileData = bytes;
    }
    for (auto &group : order.generatedImages) {
        for (ImageFileInfo &file : group) {
            if (file.fileId == fileId)
                file.fileData = bytes;
        }
    }
}

void EmbosaWrapper::onFileDownloaded(const QString &fileId, const QByteArray &bytes)
{
    QList<OrderInfo> completed;
    bool matched = false;
    for (auto it = m_batchContexts.begin(); it != m_batchContexts.end();) {
        // remove() tells whether the batch was waiting for the file and strikes it off in one
        // step, so the same file cannot count twice.
        if (!it->pendingFileIds.remove(fileId)) {
            ++it;
            continue;
        }
        matched = true;
        applyFileDataToOrder(it->order, fileId, bytes);
        if (it->pendingFileIds.isEmpty()) {
            completed.append(it->order);
            it = m_batchContexts.erase(it);
        } else {
            ++it;
        }
    }
    // Results go out only after the loop: a slot may start another batch, and changing
    // m_batchContexts during the iteration would invalidate the iterator.
    for (const OrderInfo &order : std::as_const(completed))
        emitSuccess(ApiConsts::API_BATCH_DOWNLOAD, order, tr("批量下载完成"), perOrderKey(ApiConsts::API_BATCH_DOWNLOAD, order.id));
    // No running batch waits for this file, so it is reported as a single download. Only id and
    // bytes are known; name and path stay empty.
    if (!matched) {
        ImageFileInfo file;
        file.fileId = fileId;
        file.fileData = bytes;
        emitSuccess(ApiConsts::API_DOWNLOAD_FILE, file);
    }
}

// One failed file ends every batch waiting for it, and the data those batches had already gathered
// is dropped with their contexts. As with completed batches, the results are signalled after the
// iteration.
void EmbosaWrapper::onFileFailed(const QString &fileId, const QString &msg)
{
    QStringList ended;
    for (auto it = m_batchContexts.begin(); it != m_batchContexts.end();) {
        if (it->pendingFileIds.contains(fileId)) {
            ended.append(it.key());
            it = m_batchContexts.erase(it);
        } else {
            ++it;
        }
    }
    for (const QString &orderId : std::as_const(ended))
        endPendingBatch(orderId, msg);
    if (ended.isEmpty())
        emitError(ApiConsts::API_DOWNLOAD_FILE, msg);
}

// ---------------------------------------------------------------------------------------------
// Payment code

QPixmap EmbosaWrapper::generateQRCode(const QString &text, int size)
{
    if (text.isEmpty() || size <= 0)
        return {};
    const QByteArray utf8 = text.toUtf8();
    // Version 0 lets the library choose the smallest symbol that holds the text, and the last
    // argument keeps upper and lower case distinct. Null comes back when encoding fails, for
    // instance on text too long for any symbol.
    QRcode *code = QRcode_encodeString(utf8.constData(), 0, QR_ECLEVEL_L, QR_MODE_8, 1);
    if (!code) {
        qWarning() << "webclient.cpp/EmbosaWrapper.cpp generateQRCode QRcode_encodeString failed!";
        return {};
    }
    const int width = code->width;
    // Four modules of white around the symbol, so phone readers find it on any background.
    constexpr int kQuiet = 4;
    const int modules = width + 2 * kQuiet;
    QImage symbol(modules, modules, QImage::Format_Mono);
    symbol.setColor(0, qRgb(255, 255, 255));
    symbol.setColor(1, qRgb(0, 0, 0));
    symbol.fill(0);
    for (int y = 0; y < width; ++y) {
        for (int x = 0; x < width; ++x) {
            // Each module is one byte whose lowest bit says dark or light; the other bits describe
            // the module's role and must be masked off.
            if (code->data[y * width + x] & 1)
                symbol.setPixel(x + kQuiet, y + kQuiet, 1);
        }
    }
    // The library allocated the symbol and this function owns it. It may be freed only here, after
    // the last read of code->data.
    QRcode_free(code);
    // Whole pixels per module where they fit keep the modules sharp; the rest is white margin.
    const int scale = size / modules;
    QImage out(size, size, QImage::Format_Mono);
    out.setColor(0, qRgb(255, 255, 255));
    out.setColor(1, qRgb(0, 0, 0));
    if (scale >= 1) {
        out.fill(0);
        const int offset = (size - modules * scale) / 2;
        for (int y = 0; y < modules * scale; ++y) {
            for (int x = 0; x < modules * scale; ++x) {
                if (symbol.pixelIndex(x / scale, y / scale) == 1)
                    out.setPixel(x + offset, y + offset, 1);
            }
        }
    } else {
        // Reached when there are more modules than pixels, so the scale is 0: a symbol 177 wide
        // makes 185 modules for 180 pixels. Some modules are then lost in the reduction.
        out = symbol.scaled(size, size, Qt::KeepAspectRatio, Qt::FastTransformation);
    }
    return QPixmap::fromImage(out);
}
