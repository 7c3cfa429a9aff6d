#include "Embosa.h"

#include "ApiConsts.h"
#include "ApiHandlerFactory.h"
#include "ApiResponseHandler.h"
#include "RSAUtil.h"

#include <QDateTime>
#include <QDir>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QTimer>
#include <QUrl>

namespace {

const QRegularExpression AMOUNT_REG(QStringLiteral("^\\d+(\\.\\d{1,2})?$"));
const QStringList SUPPORT_IMG_FORMATS = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                         QStringLiteral("gif"), QStringLiteral("bmp")};
const char *const kFileIdProperty = "fileId";
const char *const kOrderIdProperty = "orderId";
const char *const kOversizeProperty = "oversize";
// What the network layer may read ahead of the client taking an answer's bytes.
constexpr qint64 kReadAheadBytes = 1024 * 1024;
// Raw service text is shown to people and logged: never more than this of it.
constexpr qsizetype kRawBodyLimit = 500;

QString rawBodyText(const QByteArray &body)
{
    QString text = QString::fromUtf8(body.left(kRawBodyLimit * 4));
    if (text.size() > kRawBodyLimit)
        text = text.left(kRawBodyLimit) + QStringLiteral("…");
    return text;
}

// Scoped order id of the per-order request whose outcome is being signalled.
class OrderScope
{
public:
    OrderScope(QString &slot, const QString &orderId) : m_slot(slot), m_saved(slot) { m_slot = orderId; }
    ~OrderScope() { m_slot = m_saved; }

private:
    QString &m_slot;
    QString m_saved;
};

} // namespace

Embosa::Embosa(QObject *parent) : Embosa(EmbosaSettings::load(), parent) {}

Embosa::Embosa(const EmbosaSettings &settings, QObject *parent)
    : QObject(parent), m_networkManager(new QNetworkAccessManager(this)), m_settings(settings)
{
    qRegisterMetaType<RsaPublicKey>();
    connect(m_networkManager, &QNetworkAccessManager::finished, this, &Embosa::onReplyFinished);
    m_configProblem = m_settings.problem();
    if (!m_configProblem.isEmpty())
        qWarning().noquote() << "webclient.cpp/Embosa.cpp Embosa:" << m_configProblem << "- nothing will be sent";
    else if (m_settings.sendsInTheClear())
        qWarning() << "webclient.cpp/Embosa.cpp Embosa: plain http to a host of the network: the application key"
                      " and secret and the access token travel unencrypted";
    m_sslConfig = QSslConfiguration::defaultConfiguration();
    if (!m_settings.caCertificates.isEmpty()) {
        const auto certificates = QSslCertificate::fromPath(m_settings.caCertificates, QSsl::Pem);
        if (certificates.isEmpty())
            qWarning() << "webclient.cpp/Embosa.cpp Embosa: no CA certificate read from the configured file";
        m_sslConfig.addCaCertificates(certificates);
    }
    // Each client answers through handlers of its own; the first registry is also the process's.
    new ApiHandlerFactory(this, this);
}

Embosa::~Embosa() = default;

// ---------------------------------------------------------------------------------------------
// Accessors and checks

void Embosa::setToken(const QString &token) { m_token = token; }
QString Embosa::getToken() const { return m_token; }
void Embosa::clearToken()
{
    if (!m_token.isNull())
        m_token.clear();
}
void Embosa::setRsaPubKey(const QString &modulus, const QString &publicExponent)
{
    m_rsaPubKey.modulus = modulus;
    m_rsaPubKey.publicExponent = publicExponent;
}
const RsaPublicKey &Embosa::getRsaPubKey() const { return m_rsaPubKey; }

bool Embosa::isValidPageNum(int pageNum) { return pageNum > 0; }
bool Embosa::isValidPageSize(int pageSize) { return pageSize >= 1 && pageSize <= 100; }

bool Embosa::isValidTimeFormat(const QString &startTime, const QString &endTime)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^\\d{4}-(0[1-9]|1[0-2])-(0[1-9]|[12]\\d|3[01]) ([01]\\d|2[0-3]):[0-5]\\d:[0-5]\\d$"));
    for (const QString &time : {startTime, endTime}) {
        if (!time.isEmpty() && !pattern.match(time).hasMatch())
            return false;
    }
    return true;
}

bool Embosa::isValidTimeSection(const QString &startTime, const QString &endTime)
{
    if (!isValidTimeFormat(startTime, endTime))
        return false;
    if (startTime.isEmpty() || endTime.isEmpty())
        return true;
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    const QDateTime start = QDateTime::fromString(startTime, format);
    const QDateTime end = QDateTime::fromString(endTime, format);
    return start.isValid() && end.isValid() && start <= end;
}

bool Embosa::isValidPayment(const QString &payment)
{
    return !payment.isEmpty() && AMOUNT_REG.match(payment).hasMatch();
}

bool Embosa::isSupportImageFormat(const QString &suffix)
{
    return SUPPORT_IMG_FORMATS.contains(suffix.toLower());
}

QString Embosa::getImageMimeType(const QString &suffix)
{
    const QString lower = suffix.toLower();
    if (lower == QLatin1String("jpg") || lower == QLatin1String("jpeg"))
        return QStringLiteral("image/jpeg");
    if (lower == QLatin1String("png") || lower == QLatin1String("gif") || lower == QLatin1String("bmp"))
        return QStringLiteral("image/") + lower;
    return QStringLiteral("application/octet-stream");
}

QString Embosa::safeUploadFileName(const QString &fileName)
{
    QString safe = fileName;
    for (QChar &c : safe) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    return safe;
}

// ---------------------------------------------------------------------------------------------
// Requests

QString Embosa::buildUrlWithToken(const QString &path, bool withToken) const
{
    QUrl url(m_settings.baseUrl() + path, QUrl::TolerantMode);
    if (withToken && !m_token.isEmpty()) {
        QUrlQuery query;
        query.addQueryItem(ApiConsts::PARAM_TOKEN, QString::fromLatin1(QUrl::toPercentEncoding(m_token)));
        url.setQuery(query);
    }
    return url.toString(QUrl::FullyEncoded);
}

void Embosa::prepare(QNetworkRequest &request, int timeoutMs) const
{
    request.setTransferTimeout(timeoutMs);
    if (m_settings.scheme == QLatin1String("https"))
        request.setSslConfiguration(m_sslConfig);
    // Redirects could carry the token elsewhere.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
}

void Embosa::track(QNetworkReply *reply, const QString &apiName, qint64 maxBytes)
{
    m_replyApiMap.insert(reply, apiName);
    connect(reply, &QNetworkReply::errorOccurred, this, &Embosa::onNetworkError);
    auto overflow = [reply, maxBytes](qint64 announcedOrReceived) {
        if (announcedOrReceived > maxBytes && !reply->property(kOversizeProperty).toBool()) {
            reply->setProperty(kOversizeProperty, true);
            reply->abort();
        }
    };
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, overflow] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid())
            overflow(length.toLongLong());
    });
    // The body is taken and counted as it arrives, and the network layer holds little of it ahead:
    // an answer without a length, or longer than it said, ends at the cap, not once it is all held.
    reply->setReadBufferSize(kReadAheadBytes);
    connect(reply, &QNetworkReply::readyRead, this, [this, reply, maxBytes] {
        if (reply->property(kOversizeProperty).toBool()) {
            reply->skip(reply->bytesAvailable());
            return;
        }
        QByteArray &body = m_bodies[reply];
        body += reply->read(maxBytes - body.size() + 1);
        if (body.size() > maxBytes) {
            m_bodies.remove(reply);
            reply->setProperty(kOversizeProperty, true);
            reply->abort();
        }
    });
    connect(reply, &QObject::destroyed, this, [this, reply] { m_bodies.remove(reply); });
}

QByteArray Embosa::takeBody(QNetworkReply *reply)
{
    return m_bodies.take(reply) + reply->readAll();
}

// One deadline for the whole answer: a peer trickling bytes must not keep a key or a batch waiting.
void Embosa::setDeadline(QNetworkReply *reply, int ms)
{
    QTimer::singleShot(ms, reply, [reply] {
        if (reply->isRunning())
            reply->abort();
    });
}

QNetworkReply *Embosa::postJson(const QString &apiName, const QJsonObject &body, bool withToken, const QString &path)
{
    QNetworkRequest request(QUrl(buildUrlWithToken(path.isEmpty() ? apiName : path, withToken)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json;charset=utf-8"));
    prepare(request, m_settings.timeoutMs);
    QNetworkReply *reply = m_networkManager->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    track(reply, apiName, kMaxEnvelopeBytes);
    setDeadline(reply, m_settings.timeoutMs);
    return reply;
}

QNetworkReply *Embosa::get(const QString &apiName, const QString &path, const QUrlQuery &query, bool withToken)
{
    QUrl url(buildUrlWithToken(path, withToken));
    QUrlQuery merged(url);
    for (const auto &item : query.queryItems(QUrl::FullyDecoded))
        merged.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(item.first)),
                            QString::fromLatin1(QUrl::toPercentEncoding(item.second)));
    url.setQuery(merged);
    QNetworkRequest request(url);
    prepare(request, m_settings.timeoutMs);
    QNetworkReply *reply = m_networkManager->get(request);
    track(reply, apiName, kMaxEnvelopeBytes);
    setDeadline(reply, m_settings.timeoutMs);
    return reply;
}

void Embosa::postMultipart(const QString &apiName, const QString &payment, const QStringList &files)
{
    if (!isValidPayment(payment))
        return emitFailure(apiName, ApiConsts::ERR_PAYMENT_INVALID, 200);
    if (files.isEmpty())
        return emitFailure(apiName, ApiConsts::ERR_NO_IMAGE_UPLOAD, 200);

    const QUrl url(buildUrlWithToken(apiName, true));
    auto *multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType, this);
    QHttpPart paymentPart;
    paymentPart.setHeader(QNetworkRequest::ContentDispositionHeader,
                          QStringLiteral("form-data; name=\"%1\"").arg(ApiConsts::PARAM_PAYMENT));
    paymentPart.setBody(payment.toUtf8());
    multiPart->append(paymentPart);

    for (const QString &path : files) {
        QString error;
        const QFileInfo info(QDir::toNativeSeparators(path));
        if (!info.exists() || !info.isFile()) {
            error = tr("文件不存在：%1").arg(path);
        } else if (!isSupportImageFormat(info.suffix())) {
            error = tr("上传图片格式不支持：%1（仅支持 %2）").arg(path, SUPPORT_IMG_FORMATS.join(QLatin1Char(',')));
        } else {
            auto *file = new QFile(info.absoluteFilePath(), multiPart);
            if (!file->open(QIODevice::ReadOnly)) {
                error = tr("文件打开失败：%1，原因：%2").arg(path, file->errorString());
            } else {
                QHttpPart filePart;
                filePart.setHeader(QNetworkRequest::ContentDispositionHeader,
                                   QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"")
                                       .arg(ApiConsts::PARAM_FILES, safeUploadFileName(info.fileName())));
                filePart.setHeader(QNetworkRequest::ContentTypeHeader, getImageMimeType(info.suffix()));
                filePart.setBodyDevice(file);
                multiPart->append(filePart);
            }
        }
        if (!error.isEmpty()) {
            qWarning().noquote() << "webclient.cpp/Embosa.cpp postMultipart [API]" << error;
            multiPart->deleteLater();
            return emitFailure(apiName, error, 200);
        }
    }

    QNetworkRequest request(url);
    prepare(request, 60000);
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("Connection", "keep-alive");
    QNetworkReply *reply = m_networkManager->post(request, multiPart);
    multiPart->setParent(reply);
    track(reply, apiName, kMaxEnvelopeBytes);
    connect(reply, &QNetworkReply::uploadProgress, this, &Embosa::onUploadProgress);
}

QByteArray Embosa::rsaEncryptToHex(const QString &text)
{
    if (text.isEmpty()) {
        emitFailure(ApiConsts::RSA_ENCRYPTION, ApiConsts::ERR_PARAM_LACK, 200);
        return {};
    }
    if (m_rsaPubKey.modulus.isEmpty() || m_rsaPubKey.publicExponent.isEmpty()) {
        emitFailure(ApiConsts::RSA_ENCRYPTION, ApiConsts::ERR_RSA_NOT_INIT, 200);
        return {};
    }
    const QByteArray cipher = RSAUtil::encryptByPublicKey(text.toUtf8(), m_rsaPubKey.modulus,
                                                          m_rsaPubKey.publicExponent);
    if (!cipher.isEmpty())
        return cipher.toHex();
    qWarning() << "webclient.cpp/Embosa.cpp rsaEncryptToHex [RSA] 加密失败：OpenSSL运算异常";
    emitFailure(ApiConsts::RSA_ENCRYPTION, ApiConsts::ERR_RSA_VERIFY_FAILED, 200);
    return {};
}

void Embosa::emitFailure(const QString &apiName, const QString &message, int code, const QString &orderId)
{
    if (orderId.isEmpty()) {
        emit apiFailed(apiName, message, code);
        return;
    }
    OrderScope scope(m_currentOrderId, orderId);
    emit apiFailed(apiName, message, code);
}

// ---------------------------------------------------------------------------------------------
// Operations

void Embosa::getAccessToken()
{
    if (!isConfigured())
        return emitFailure(ApiConsts::API_TOKEN, tr("服务配置无效"), 200);
    QJsonObject body;
    body.insert(ApiConsts::PARAM_APP_KEY, m_settings.appKey);
    body.insert(ApiConsts::PARAM_APP_SECRET, m_settings.appSecret);
    postJson(ApiConsts::API_TOKEN, body, false);
}

void Embosa::getRSAKey()
{
    if (m_token.isEmpty())
        return emitFailure(ApiConsts::API_GET_RSA_KEY, ApiConsts::ERR_TOKEN_INVALID, 200);
    get(ApiConsts::API_GET_RSA_KEY, ApiConsts::API_GET_RSA_KEY, QUrlQuery(), true);
}

bool Embosa::credentialsBody(const QString &apiName, const QString &account, const QString &password,
                             QJsonObject &body)
{
    if (m_token.isEmpty()) {
        emitFailure(apiName, ApiConsts::ERR_TOKEN_INVALID, 200);
        return false;
    }
    if (m_rsaPubKey.modulus.isEmpty() || m_rsaPubKey.publicExponent.isEmpty()) {
        emitFailure(apiName, ApiConsts::ERR_RSA_NOT_INIT, 200);
        return false;
    }
    const QByteArray encAccount = rsaEncryptToHex(account);
    const QByteArray encPassword = rsaEncryptToHex(password);
    if (encAccount.isEmpty() || encPassword.isEmpty())
        return false;
    body.insert(ApiConsts::PARAM_ACCOUNT, QString::fromLatin1(encAccount));
    body.insert(ApiConsts::PARAM_PASSWORD, QString::fromLatin1(encPassword));
    return true;
}

void Embosa::login(const QString &account, const QString &password)
{
    QJsonObject body;
    if (credentialsBody(ApiConsts::API_LOGIN, account, password, body))
        postJson(ApiConsts::API_LOGIN, body, true);
}

void Embosa::registerUser(const QString &account, const QString &password, const QString &nickName,
                          const QString &phone)
{
    QJsonObject body;
    if (!credentialsBody(ApiConsts::API_REGISTER, account, password, body))
        return;
    if (!nickName.isEmpty())
        body.insert(ApiConsts::PARAM_NICKNAME, nickName);
    if (!phone.isEmpty())
        body.insert(ApiConsts::PARAM_PHONE, phone);
    postJson(ApiConsts::API_REGISTER, body, true);
}

void Embosa::logout()
{
    clearToken();
    if (!m_rsaPubKey.modulus.isNull())
        m_rsaPubKey.modulus.clear();
    if (!m_rsaPubKey.publicExponent.isNull())
        m_rsaPubKey.publicExponent.clear();
    emit userLogout();
}

void Embosa::getOrderList(int pageNum, int pageSize, const QString &startTime, const QString &endTime)
{
    if (m_token.isEmpty())
        return emitFailure(ApiConsts::API_GET_ORDER, ApiConsts::ERR_TOKEN_INVALID, 200);
    if (!isValidPageNum(pageNum) || !isValidPageSize(pageSize))
        return emitFailure(ApiConsts::API_GET_ORDER, ApiConsts::ERR_PAGE_INVALID, 200);
    if (!isValidTimeFormat(startTime, endTime))
        return emitFailure(ApiConsts::API_GET_ORDER, ApiConsts::ERR_TIME_FORMAT_INVALID, 200);
    QUrlQuery query;
    query.addQueryItem(ApiConsts::PARAM_PAGE_NUM, QString::number(pageNum));
    query.addQueryItem(ApiConsts::PARAM_PAGE_SIZE, QString::number(pageSize));
    if (!startTime.trimmed().isEmpty())
        query.addQueryItem(ApiConsts::PARAM_START_TIME, startTime.trimmed());
    if (!endTime.trimmed().isEmpty())
        query.addQueryItem(ApiConsts::PARAM_END_TIME, endTime.trimmed());
    get(ApiConsts::API_GET_ORDER, ApiConsts::API_GET_ORDER, query, true);
}

void Embosa::getOrderDetail(const QString &orderId)
{
    if (m_token.isEmpty())
        return emitFailure(ApiConsts::API_GET_ORDER_DETAIL, ApiConsts::ERR_TOKEN_INVALID, 200, orderId);
    if (orderId.isEmpty())
        return emitFailure(ApiConsts::API_GET_ORDER_DETAIL, ApiConsts::ERR_PARAM_LACK, 200);
    // The id is one path segment, whatever characters the service put in it.
    const QString path = ApiConsts::API_GET_ORDER + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(orderId));
    postJson(ApiConsts::API_GET_ORDER + QLatin1Char('/') + orderId, QJsonObject(), true, path)
        ->setProperty(kOrderIdProperty, orderId);
}

void Embosa::createOrder(const QString &payment, const QStringList &files)
{
    if (m_token.isEmpty())
        return emitFailure(ApiConsts::API_CREATE_ORDER, ApiConsts::ERR_TOKEN_INVALID, 200);
    postMultipart(ApiConsts::API_CREATE_ORDER, payment, files);
}

void Embosa::getWechatPayCodeUrl(const QString &orderId)
{
    if (m_token.isEmpty())
        return emitFailure(ApiConsts::API_GET_WECHAT_PAY_CODE, ApiConsts::ERR_TOKEN_INVALID, 200, orderId);
    if (orderId.isEmpty())
        return emitFailure(ApiConsts::API_GET_WECHAT_PAY_CODE, ApiConsts::ERR_ORDER_ID_LACK, 200);
    QUrlQuery query;
    query.addQueryItem(ApiConsts::PARAM_ORDER_ID, orderId);
    get(ApiConsts::API_GET_WECHAT_PAY_CODE, ApiConsts::API_GET_WECHAT_PAY_CODE, query, true)->setProperty(kOrderIdProperty, orderId);
}

void Embosa::downloadFile(const QString &fileId)
{
    if (m_token.isEmpty() || fileId.isEmpty()) {
        // With the file id known, the batch waiting for it is told at once.
        if (!fileId.isEmpty())
            emit fileDownloadFailed(fileId, ApiConsts::ERR_PARAM_LACK);
        else
            emitFailure(ApiConsts::API_DOWNLOAD_FILE, ApiConsts::ERR_PARAM_LACK, 200);
        return;
    }
    m_downloadQueue.append(fileId);
    startQueuedDownloads();
}

// A few transfers at a time: over a fast link more parallel streams only contend for the peer.
void Embosa::startQueuedDownloads()
{
    while (m_downloadsInFlight < kParallelDownloads && !m_downloadQueue.isEmpty()) {
        const QString fileId = m_downloadQueue.takeFirst();
        if (m_token.isEmpty()) {
            emit fileDownloadFailed(fileId, ApiConsts::ERR_PARAM_LACK);
            continue;
        }
        const QString path = ApiConsts::API_DOWNLOAD_FILE + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(fileId));
        QNetworkRequest request{QUrl(buildUrlWithToken(path, true))};
        prepare(request, 0);
        QNetworkReply *reply = m_networkManager->get(request);
        ++m_downloadsInFlight;
        connect(reply, &QNetworkReply::finished, this, [this] {
            --m_downloadsInFlight;
            startQueuedDownloads();
        });
        setDeadline(reply, kDownloadTimeoutMs);
        reply->setProperty(kFileIdProperty, fileId);
        track(reply, ApiConsts::API_DOWNLOAD_FILE, kMaxDownloadBytes);
        emit fileDownloadStarted(fileId);
    }
}

// ---------------------------------------------------------------------------------------------
// Replies

QString Embosa::networkErrorText(QNetworkReply *reply) const
{
    if (reply->property(kOversizeProperty).toBool())
        return tr("响应超过大小上限");
    if (reply->error() == QNetworkReply::OperationCanceledError)
        return tr("请求超时");
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid())
        return QStringLiteral("HTTP %1 %2")
            .arg(status.toInt())
            .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().left(80));
    // Qt's texts name the address, and the address carries the token.
    QString text = reply->errorString();
    static const QRegularExpression url(QStringLiteral("[A-Za-z][A-Za-z0-9+.-]*://\\S*"));
    text.replace(url, QStringLiteral("<url>"));
    return text;
}

void Embosa::onNetworkError(QNetworkReply::NetworkError error)
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    auto it = m_replyApiMap.find(reply);
    if (it == m_replyApiMap.end())
        return;
    const QString apiName = it.value();
    m_replyApiMap.erase(it);
    const QString message = error == QNetworkReply::AuthenticationRequiredError
                                ? tr("token失效，请重新登录")
                                : tr("网络错误：") + networkErrorText(reply);
    if (apiName == ApiConsts::API_DOWNLOAD_FILE) {
        // Reported with its file id so a batch waiting for it ends instead of hanging.
        emit fileDownloadFailed(reply->property(kFileIdProperty).toString(), message);
        return;
    }
    emitFailure(apiName, message, 200, reply->property(kOrderIdProperty).toString());
}

void Embosa::onUploadProgress(qint64 sent, qint64 total)
{
    if (total > 0)
        emit uploadProgress(int(qRound64(double(sent) / double(total) * 100.0)));
}

bool Embosa::parseEnvelope(const QByteArray &body, QString &message, QJsonValue &data, int &code)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        message = tr("JSON解析失败: ") + parseError.errorString();
        return false;
    }
    if (!doc.isObject()) {
        message = tr("响应不是JSON对象");
        return false;
    }
    const QJsonObject envelope = doc.object();
    const bool success = envelope.value(ApiConsts::JSON_SUCCESS).toBool(false);
    code = envelope.value(ApiConsts::JSON_CODE).toInt(0);
    message = envelope.value(ApiConsts::JSON_MESSAGE).toString().trimmed();
    if (message.isEmpty() && !success)
        message = tr("服务端未返回错误信息，原始响应：") + rawBodyText(body);
    data = envelope.value(ApiConsts::JSON_DATA);
    return success;
}

bool Embosa::parseApiResponse(QNetworkReply *reply, QString &message, QJsonValue &data, int &code)
{
    if (reply->error() != QNetworkReply::NoError) {
        message = tr("网络错误: ") + networkErrorText(reply);
        return false;
    }
    return parseEnvelope(takeBody(reply), message, data, code);
}

bool Embosa::handleDownloadFileReply(QNetworkReply *reply, const QString &fileId)
{
    if (reply->error() != QNetworkReply::NoError) {
        emit fileDownloadFailed(fileId, ApiConsts::ERR_FILE_EMPTY);
        return false;
    }
    const QByteArray bytes = takeBody(reply);
    if (!bytes.isEmpty()) {
        emit fileDownloadedToMemory(fileId, bytes);
        return true;
    }
    qWarning().noquote() << "webclient.cpp/Embosa.cpp handleDownloadFileReply [API]" << ApiConsts::ERR_FILE_EMPTY;
    emit fileDownloadFailed(fileId, ApiConsts::ERR_FILE_EMPTY);
    return false;
}

void Embosa::onReplyFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    auto it = m_replyApiMap.find(reply);
    if (it == m_replyApiMap.end())
        return;
    const QString apiName = it.value();
    m_replyApiMap.erase(it);
    if (apiName == ApiConsts::API_DOWNLOAD_FILE) {
        handleDownloadFileReply(reply, reply->property(kFileIdProperty).toString());
        return;
    }
    OrderScope scope(m_currentOrderId, reply->property(kOrderIdProperty).toString());
    QString message;
    QJsonValue data;
    int code = -1;
    if (!parseApiResponse(reply, message, data, code)) {
        emit apiFailed(apiName, message, code);
        return;
    }
    auto *factory = findChild<ApiHandlerFactory *>(QString(), Qt::FindDirectChildrenOnly);
    if (!factory)
        factory = new ApiHandlerFactory(this, this);
    if (ApiResponseHandler *handler = factory->getHandler(apiName)) {
        handler->handle(data);
        return;
    }
    qWarning().noquote() << "webclient.cpp/Embosa.cpp onReplyFinished [API] 未找到处理器：" << apiName;
    emit apiFailed(apiName, ApiConsts::ERR_HANDLER_NOT_FOUND, code);
}
