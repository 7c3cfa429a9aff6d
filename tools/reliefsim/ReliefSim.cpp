/*
 * Plays a small order service on the loopback interface, over HTTP or HTTPS, and misbehaves on
 * request. onReadyRead cuts complete requests out of a buffer kept per socket, route works out an
 * Answer, and send puts it on the wire. Faults that change the content are settled in route; those
 * that concern the transfer travel in Answer::fault and are carried out by send. Accounts, tokens,
 * orders and files are kept in memory and shared by the connections. Call listen before
 * writeClientConfig, which records the port actually bound.
 */
#include "ReliefSim.h"

#include "ApiConsts.h"
#include "RSAUtil.h"

#include <QBuffer>
#include <QDebug>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QSettings>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

using namespace ApiConsts;

namespace {

// The largest body a request may announce; onReadyRead aborts the connection beyond it instead of
// buffering.
constexpr qsizetype kMaxRequestBytes = 80ll * 1024 * 1024;
// Both prints order times and parses the times of a query, so the two sides must keep the same
// format.
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

QString randomText(const char *alphabet, int length)
{
    const int n = int(qstrlen(alphabet));
    QString text;
    for (int i = 0; i < length; ++i)
        text.append(QLatin1Char(alphabet[QRandomGenerator::global()->bounded(n)]));
    return text;
}

// OpenSSL allocates the number because bn starts out null, and the hex text as well, so both have
// to be released here. The number is cleared on release since it may be the private exponent. A
// parameter that can't be read gives an empty string.
QString bnParamHex(EVP_PKEY *key, const char *name)
{
    BIGNUM *bn = nullptr;
    if (!EVP_PKEY_get_bn_param(key, name, &bn))
        return {};
    char *hex = BN_bn2hex(bn);
    const QString text = QString::fromLatin1(hex);
    OPENSSL_free(hex);
    BN_clear_free(bn);
    return text;
}

// The result is the inverted grey image as PNG: grey 200 becomes 55. Bytes that don't decode as an
// image are replaced by a plain 64 x 64 grey one, so an order still gets a generated file.
QByteArray reliefOf(const QByteArray &bytes)
{
    QImage image;
    if (!image.loadFromData(bytes))
        image = QImage(64, 64, QImage::Format_Grayscale8), image.fill(128);
    QImage relief = image.convertToFormat(QImage::Format_Grayscale8);
    relief.invertPixels();
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    relief.save(&buffer, "PNG");
    return out;
}

} // namespace

ReliefSim::ReliefSim(QObject *parent) : QObject(parent)
{
    m_appKey = randomText("0123456789abcdef", 32);
    m_appSecret = randomText("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_", 43);
    // The key pair is new for each object. Its numbers are kept as hex text, so the key itself can
    // be freed at once: modulus and public exponent go out to clients, the private exponent serves
    // decryptCredentials.
    EVP_PKEY *key = EVP_RSA_gen(1024);
    if (key) {
        m_modulus = bnParamHex(key, OSSL_PKEY_PARAM_RSA_N);
        m_publicExponent = bnParamHex(key, OSSL_PKEY_PARAM_RSA_E);
        m_privateExponent = bnParamHex(key, OSSL_PKEY_PARAM_RSA_D);
        EVP_PKEY_free(key);
    } else {
        // The object still comes up, but with the three numbers empty.
        qWarning() << "reliefsim: RSA key generation failed";
    }
}

ReliefSim::~ReliefSim() = default;

bool ReliefSim::listen(quint16 port, const QSslConfiguration &tls)
{
    // TLS needs a certificate of its own; a configuration without one falls back to plain HTTP.
    // m_tls then decides which scheme and host writeClientConfig records.
    if (!tls.isNull() && !tls.localCertificate().isNull()) {
        auto *server = new QSslServer(this);
        server->setSslConfiguration(tls);
        m_server = server;
        m_tls = true;
    } else {
        m_server = new QTcpServer(this);
    }
    // This signal comes when a socket has entered the pending queue, for QSslServer after the
    // handshake. With newConnection the queue could still be empty.
    connect(m_server, &QTcpServer::pendingConnectionAvailable, this, &ReliefSim::onNewConnection);
    // Port 0 lets the system pick a free one, which port() then reports.
    return m_server->listen(QHostAddress::LocalHost, port);
}

quint16 ReliefSim::port() const
{
    return m_server ? m_server->serverPort() : 0;
}

bool ReliefSim::writeClientConfig(const QString &path, const QString &caFile) const
{
    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Service"));
    ini.setValue(QStringLiteral("Scheme"), m_tls ? QStringLiteral("https") : QStringLiteral("http"));
    ini.setValue(QStringLiteral("Host"), m_tls ? QStringLiteral("localhost") : QStringLiteral("127.0.0.1"));
    ini.setValue(QStringLiteral("Port"), port());
    ini.setValue(QStringLiteral("AppKey"), m_appKey);
    ini.setValue(QStringLiteral("AppSecret"), m_appSecret);
    if (!caFile.isEmpty())
        ini.setValue(QStringLiteral("CaCertificates"), caFile);
    ini.endGroup();
    // Forces the write now, so that status() tells whether the file was really written.
    ini.sync();
    return ini.status() == QSettings::NoError;
}

// An existing account gets the new password, whereas registering it over the API is refused.
void ReliefSim::addAccount(const QString &account, const QString &password)
{
    m_accounts.insert(account, password);
}

QString ReliefSim::addFile(const QString &name, const QByteArray &bytes, const QString &id)
{
    // Files and orders draw on one counter, so a number given to a file is not given to an order.
    // A caller's own id is used as it is and replaces a file already stored under it.
    const QString fileId = id.isEmpty() ? QStringLiteral("f%1").arg(m_nextId++) : id;
    m_files.insert(fileId, File{name, QStringLiteral("/files/") + fileId, bytes});
    return fileId;
}

QString ReliefSim::addOrder(const Order &order)
{
    // The caller's order stays unchanged; only the copy is completed. An order that gets id 7 and
    // has no code is stored with the code RO7, and one without a start time counts as placed now.
    Order stored = order;
    if (stored.id.isEmpty())
        stored.id = QString::number(m_nextId++);
    if (stored.code.isEmpty())
        stored.code = QStringLiteral("RO") + stored.id;
    if (!stored.startTime.isValid())
        stored.startTime = QDateTime::currentDateTime();
    m_orders.insert(stored.id, stored);
    return stored.id;
}

// A positive count makes the fault wear off after that many requests; zero or less keeps it until
// clearFaults. A second call for the same name replaces the first.
void ReliefSim::setFault(const QString &apiName, Fault fault, int times)
{
    m_faults.insert(apiName, {fault, times});
}

// Tied to one file and not counted: it lasts until clearFaults.
void ReliefSim::setFileFault(const QString &fileId, Fault fault)
{
    m_fileFaults.insert(fileId, fault);
}

void ReliefSim::clearFaults()
{
    m_faults.clear();
    m_fileFaults.clear();
}

QStringList ReliefSim::requestedPaths() const
{
    QStringList paths;
    for (const Request &request : m_requests)
        paths.append(request.path);
    return paths;
}

ReliefSim::Fault ReliefSim::takeFault(const QString &apiName)
{
    auto it = m_faults.find(apiName);
    if (it == m_faults.end())
        return Fault::None;
    // Copied before the entry may be erased, since erasing invalidates the iterator.
    const Fault fault = it->first;
    // With a count of 2, the first call leaves 1 and the second removes the entry, so the third
    // request is answered normally.
    if (it->second > 0 && --it->second == 0)
        m_faults.erase(it);
    return fault;
}

// ---------------------------------------------------------------------------------------------
// HTTP

void ReliefSim::onNewConnection()
{
    // Several connections may be queued by the time the slot runs, so the queue is emptied.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        m_buffers.insert(socket, QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        // The socket is still emitting this signal, so it must not be deleted directly;
        // deleteLater waits for the event loop.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void ReliefSim::onReadyRead(QTcpSocket *socket)
{
    // A reference into the map: it dies when the disconnected handler removes the entry. As
    // abort() can trigger that at once, the code returns right after it without touching the
    // buffer again.
    QByteArray &buffer = m_buffers[socket];
    buffer.append(socket->readAll());
    // One read may bring part of a request or several at once, so the loop goes on until what
    // remains is incomplete.
    for (;;) {
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0) {
            // Without the blank line that ends the headers, the buffer may grow to 64 KiB before
            // the connection is dropped.
            if (buffer.size() > 64 * 1024)
                socket->abort();
            return;
        }
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        Request request;
        request.method = QString::fromLatin1(requestLine.value(0));
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            // Names are stored in lower case, which makes the later lookups independent of the
            // client's spelling. Trimming also removes the '\r' left by splitting at '\n'.
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        // A missing or non-numeric length reads as 0, a request without body.
        const qint64 length = request.headers.value("content-length", "0").toLongLong();
        if (length < 0 || length > kMaxRequestBytes) {
            socket->abort();
            return;
        }
        // The body is not complete yet. Nothing has been removed from the buffer, so the next read
        // parses this request again from its start.
        if (buffer.size() < headerEnd + 4 + length)
            return;
        request.body = buffer.mid(headerEnd + 4, length);
        // Takes away this one request, including the 4 bytes of the blank line; what follows is
        // the start of the next.
        buffer.remove(0, headerEnd + 4 + length);

        const QUrl url(QString::fromLatin1(requestLine.value(1)), QUrl::StrictMode);
        const QString prefix = QStringLiteral("/restApi/sys/");
        // The path is split while still encoded and decoded segment by segment: an id sent as
        // a%2Fb stays one segment and becomes a/b, instead of turning into two.
        const QString rawPath = url.path(QUrl::FullyEncoded);
        request.path = rawPath.startsWith(prefix) ? rawPath.mid(prefix.size()) : rawPath;
        for (const QString &segment : request.path.split(QLatin1Char('/')))
            request.segments.append(QUrl::fromPercentEncoding(segment.toLatin1()));
        request.query = QUrlQuery(url.query(QUrl::FullyEncoded));
        // Recorded before routing, so requests answered with a fault show up in requestedPaths as
        // well.
        m_requests.append(request);

        const Answer answer = route(request);
        const bool keepAlive = request.headers.value("connection").toLower() != "close";
        send(socket, answer, keepAlive);
        // After these faults the socket is closed or still owes body bytes. Answering another
        // buffered request in this pass would put a new header in the middle of that body.
        if (answer.fault == Fault::DropConnection || answer.fault == Fault::Slow || answer.fault == Fault::Oversized
            || answer.fault == Fault::Unannounced)
            return;
    }
}

void ReliefSim::send(QTcpSocket *socket, const Answer &answer, bool keepAlive)
{
    switch (answer.fault) {
    case Fault::DropConnection:
        socket->abort();
        return;
    case Fault::Oversized:
    case Fault::Unannounced: {
        // Sends 65 MiB announced, or 1 GiB ended by closing: a client must stop reading at its cap.
        const bool announced = answer.fault == Fault::Oversized;
        const qint64 total = (announced ? 65ll : 1024ll) * 1024 * 1024;
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n"
                      + (announced ? "Content-Length: " + QByteArray::number(total) : QByteArray("Connection: close"))
                      + "\r\n\r\n");
        // Becomes null when the socket is deleted, which the pump checks before each round.
        QPointer<QTcpSocket> guard(socket);
        auto sent = std::make_shared<qint64>(0);
        // The pump knows itself only weakly; the pending timer keeps it alive, so it goes with the
        // last timer (or the socket) instead of holding itself forever.
        auto pump = std::make_shared<std::function<void()>>();
        const std::weak_ptr<std::function<void()>> self = pump;
        *pump = [guard, sent, total, self, announced, counted = m_oversizedSent] {
            if (!guard || guard->state() != QAbstractSocket::ConnectedState)
                return;
            // Keeps less than 5 MiB queued: writing goes on in pieces of at most 1 MiB while under
            // 4 MiB wait in the socket. Without this limit the whole 1 GiB would pile up in memory
            // for a slow reader.
            while (*sent < total && guard->bytesToWrite() < 4 * 1024 * 1024) {
                const qint64 n = qMin<qint64>(1024 * 1024, total - *sent);
                guard->write(QByteArray(n, 'x'));
                *sent += n;
                *counted += n;
            }
            // With bytes left, the pump runs again after 5 ms. Once everything is written, the
            // unannounced body needs the connection closed, as that is the only sign of its end;
            // the announced one ends by its length.
            if (const auto next = self.lock(); next && *sent < total)
                QTimer::singleShot(5, guard, [next] { (*next)(); });
            else if (!announced && *sent >= total)
                guard->disconnectFromHost();
        };
        (*pump)();
        return;
    }
    default:
        break;
    }
    const QByteArray reason = answer.status == 200 ? "OK" : answer.status == 401 ? "Unauthorized"
                                                    : answer.status == 404 ? "Not Found"
                                                                           : "Error";
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reason + "\r\n";
    head += "Content-Type: " + answer.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    head += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    // The header, with the full length, goes out at once and the body follows after the delay, so
    // the client is left waiting in the middle of an answer.
    if (answer.fault == Fault::Slow) {
        socket->write(head);
        QPointer<QTcpSocket> guard(socket);
        const QByteArray body = answer.body;
        // The socket is the timer's context object, so the timer dies with it.
        QTimer::singleShot(m_slowDelayMs, socket, [guard, body] {
            if (guard)
                guard->write(body);
        });
        return;
    }
    // Unlike the slow fault, this holds back the whole answer, header included.
    if (m_answerDelayMs > 0) {
        QPointer<QTcpSocket> guard(socket);
        const QByteArray bytes = head + answer.body;
        QTimer::singleShot(m_answerDelayMs, socket, [guard, bytes, keepAlive] {
            if (!guard)
                return;
            guard->write(bytes);
            if (!keepAlive)
                guard->disconnectFromHost();
        });
        return;
    }
    socket->write(head + answer.body);
    if (!keepAlive)
        socket->disconnectFromHost();
}

// A null value still writes the data key, as null; only an undefined value leaves the key out.
QByteArray ReliefSim::envelope(bool success, int code, const QString &message, const QJsonValue &data)
{
    QJsonObject object;
    object.insert(JSON_SUCCESS, success);
    object.insert(JSON_CODE, code);
    object.insert(JSON_MESSAGE, message);
    if (!data.isUndefined())
        object.insert(JSON_DATA, data);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QJsonObject ReliefSim::orderJson(const Order &order) const
{
    auto files = [this](const QStringList &ids) {
        QJsonArray array;
        for (const QString &id : ids) {
            // An id without a stored file gives an entry with empty name and path, not an error.
            const File file = m_files.value(id);
            array.append(QJsonObject{{JSON_FILE_ID, id}, {JSON_FILE_NAME, file.name}, {JSON_FILE_PATH, file.path}});
        }
        return array;
    };
    QJsonObject object;
    object.insert(JSON_ID, order.id);
    object.insert(JSON_CODE, order.code);
    object.insert(JSON_START_TIME, order.startTime.toString(kTimeFormat));
    object.insert(JSON_CLIENT, QStringLiteral("c-") + order.clientName);
    object.insert(JSON_CLIENT_NAME, order.clientName);
    object.insert(JSON_PAYMENT, order.payment);
    object.insert(JSON_STATUS, order.status);
    object.insert(JSON_STATUS_NAME, order.statusName);
    object.insert(JSON_PAY_WAY_NAME, QStringLiteral("微信支付"));
    object.insert(JSON_PAYMENT_CODE, QStringLiteral("P") + order.id);
    // The uploads go out as a real array, the generated files as a string that the client has to
    // parse once more.
    object.insert(JSON_CLIENT_UPLOAD, files(order.uploaded));
    // The service sends the generated list as the text of an array.
    object.insert(JSON_API_RESULT, QString::fromUtf8(QJsonDocument(files(order.generated)).toJson(QJsonDocument::Compact)));
    return object;
}

// Both values arrive as hex text of RSA ciphertext. If either decrypts to nothing, the call fails
// and leaves the outputs untouched, so an empty account or password can't be used here.
bool ReliefSim::decryptCredentials(const QJsonObject &body, QString &account, QString &password)
{
    const QByteArray encAccount = QByteArray::fromHex(body.value(PARAM_ACCOUNT).toString().toLatin1());
    const QByteArray encPassword = QByteArray::fromHex(body.value(PARAM_PASSWORD).toString().toLatin1());
    const QByteArray plainAccount = RSAUtil::decryptByPrivateKey(encAccount, m_modulus, m_privateExponent, m_publicExponent);
    const QByteArray plainPassword = RSAUtil::decryptByPrivateKey(encPassword, m_modulus, m_privateExponent, m_publicExponent);
    if (plainAccount.isEmpty() || plainPassword.isEmpty())
        return false;
    account = QString::fromUtf8(plainAccount);
    password = QString::fromUtf8(plainPassword);
    // Recorded as soon as both values decrypt, before route compares the password. createOrder
    // takes the client name from here.
    m_lastCredentials = {account, password};
    return true;
}

ReliefSim::Answer ReliefSim::route(const Request &request)
{
    const QString api = request.segments.value(0);
    Answer answer;
    // takeFault runs for a download even if the file has a fault of its own, so a counted fault on
    // the download call is used up either way. The file's own fault wins.
    const Fault fault = api == API_DOWNLOAD_FILE ? m_fileFaults.value(request.segments.value(1), takeFault(api))
                                                 : takeFault(api);
    // Faults that replace the answer return from here, before tokens, accounts or orders are
    // touched.
    switch (fault) {
    case Fault::Http401:
        answer.status = 401;
        answer.body = envelope(false, 401, QStringLiteral("未授权"), QJsonValue());
        return answer;
    case Fault::Http500:
        answer.status = 500;
        answer.body = "internal error";
        return answer;
    // The refusal is only in the body's code; the HTTP status is left alone, unlike in the 401
    // case above.
    case Fault::Envelope401:
        answer.body = envelope(false, 401, QStringLiteral("token已过期"), QJsonValue());
        return answer;
    case Fault::NonJson:
        answer.contentType = "text/html";
        answer.body = "<html><body>502 Bad Gateway</body></html>";
        return answer;
    case Fault::JsonArray:
        answer.body = "[1,2,3]";
        return answer;
    case Fault::BlankMessage:
        answer.body = R"({"success":false,"code":500,"message":"   "})";
        return answer;
    // Only marked here; send carries them out on the socket.
    case Fault::DropConnection:
    case Fault::Oversized:
    case Fault::Unannounced:
        answer.fault = fault;
        return answer;
    case Fault::EmptyBody:
        answer.body.clear();
        return answer;
    // These need the regular answer first and alter it or its delivery at the end.
    case Fault::None:
    case Fault::SuccessString:
    case Fault::Slow:
        break;
    }

    // A body that isn't a JSON object gives an empty one, whose fields then read as empty strings.
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    const QString token = request.query.queryItemValue(PARAM_TOKEN, QUrl::FullyDecoded);
    // Has to come before the token check, as a client without a token could otherwise never get
    // one.
    if (api == API_TOKEN) {
        if (request.method != QLatin1String("POST"))
            answer.status = 404;
        else if (body.value(PARAM_APP_KEY).toString() != m_appKey
                 || body.value(PARAM_APP_SECRET).toString() != m_appSecret)
            answer.body = envelope(false, 500, QStringLiteral("应用密钥错误"), QJsonValue());
        else {
            const QString issued = randomText("0123456789abcdef", 40);
            // Nothing in these methods removes a token, so earlier ones stay valid when a new one
            // is issued.
            m_tokens.insert(issued);
            answer.body = envelope(true, 200, QStringLiteral("成功"), issued);
        }
    } else if (!m_tokens.contains(token)) {
        answer.body = envelope(false, 401, ERR_TOKEN_INVALID, QJsonValue());
    } else if (api == API_GET_RSA_KEY) {
        answer.body = envelope(true, 200, QString(),
                               QJsonObject{{JSON_MODULUS, m_modulus}, {JSON_PUB_EXPONENT, m_publicExponent}});
    } else if (api == API_LOGIN || api == API_REGISTER) {
        QString account, password;
        if (!decryptCredentials(body, account, password))
            answer.body = envelope(false, 500, QStringLiteral("账号或密码解密失败"), QJsonValue());
        else if (api == API_LOGIN)
            answer.body = m_accounts.value(account, QString()) == password && m_accounts.contains(account)
                              ? envelope(true, 200, QStringLiteral("登录成功"), QJsonValue())
                              : envelope(false, 500, QStringLiteral("账号或密码错误"), QJsonValue());
        else if (m_accounts.contains(account))
            answer.body = envelope(false, 500, QStringLiteral("账号已存在"), QJsonValue());
        else {
            m_accounts.insert(account, password);
            answer.body = envelope(true, 200, QStringLiteral("注册成功"), QJsonValue());
        }
    } else if (api == API_GET_ORDER && request.segments.size() == 1) {
        // Missing or malformed numbers read as 0 and are refused below.
        const int pageNo = request.query.queryItemValue(PARAM_PAGE_NUM).toInt();
        const int pageSize = request.query.queryItemValue(PARAM_PAGE_SIZE).toInt();
        // A time that is missing or doesn't parse is invalid, which leaves that end of the range
        // open.
        const QDateTime start = QDateTime::fromString(request.query.queryItemValue(PARAM_START_TIME, QUrl::FullyDecoded), kTimeFormat);
        const QDateTime end = QDateTime::fromString(request.query.queryItemValue(PARAM_END_TIME, QUrl::FullyDecoded), kTimeFormat);
        if (pageNo < 1 || pageSize < 1 || pageSize > 100) {
            answer.body = envelope(false, 500, QStringLiteral("分页参数错误"), QJsonValue());
        } else {
            QList<Order> selected;
            for (const Order &order : m_orders) {
                // The query's times have whole seconds.
                const qint64 at = order.startTime.toSecsSinceEpoch();
                // Both ends are inclusive: an order placed at 10:00:00.700 still matches an end
                // time of 10:00:00, because its fraction of a second was cut off.
                if ((start.isValid() && at < start.toSecsSinceEpoch()) || (end.isValid() && at > end.toSecsSinceEpoch()))
                    continue;
                selected.append(order);
            }
            // Newest first. Sorting has to precede the paging, or the pages would not follow one
            // another in time.
            std::sort(selected.begin(), selected.end(),
                      [](const Order &a, const Order &b) { return a.startTime > b.startTime; });
            QJsonArray list;
            // Page 3 with 20 orders a page starts at index 40. A page past the end gives an empty
            // list, and the total still counts all matching orders.
            for (qsizetype i = qsizetype(pageNo - 1) * pageSize; i < selected.size() && list.size() < pageSize; ++i)
                list.append(orderJson(selected[i]));
            answer.body = envelope(true, 200, QString(),
                                   QJsonObject{{JSON_DATA_LIST, list}, {JSON_TOTAL, int(selected.size())}});
        }
    } else if (api == API_GET_ORDER && request.segments.size() == 2) {
        const auto it = m_orders.constFind(request.segments[1]);
        answer.body = it == m_orders.cend() ? envelope(false, 500, ERR_ORDER_NOT_FOUND, QJsonValue())
                                            : envelope(true, 200, QString(), orderJson(*it));
    } else if (api == API_CREATE_ORDER) {
        return createOrder(request);
    } else if (api == API_GET_WECHAT_PAY_CODE) {
        const QString orderId = request.query.queryItemValue(PARAM_ORDER_ID, QUrl::FullyDecoded);
        answer.body = m_orders.contains(orderId)
                          ? envelope(true, 200, QString(), QStringLiteral("weixin://wxpay/bizpayurl?pr=") + orderId)
                          : envelope(false, 500, ERR_ORDER_NOT_FOUND, QJsonValue());
    } else if (api == API_DOWNLOAD_FILE && request.segments.size() == 2) {
        const auto it = m_files.constFind(request.segments[1]);
        if (it == m_files.cend()) {
            // An unknown file is a real HTTP 404 with plain text, while an unknown order is
            // reported inside an envelope.
            answer.status = 404;
            answer.body = "no such file";
        } else {
            answer.contentType = "application/octet-stream";
            answer.body = it->bytes;
        }
    } else {
        answer.status = 404;
        answer.body = envelope(false, 404, QStringLiteral("未知接口"), QJsonValue());
    }
    // The search text matches only because the envelope is written as compact JSON, without a
    // space after the colon. Answers that report failure stay as they are.
    if (fault == Fault::SuccessString)
        answer.body.replace("\"success\":true", "\"success\":\"true\"");
    if (fault == Fault::Slow)
        answer.fault = Fault::Slow;
    return answer;
}

// Takes the multipart body apart by its delimiter, stores each uploaded file together with a
// relief made from it, and places an order for them.
ReliefSim::Answer ReliefSim::createOrder(const Request &request)
{
    Answer answer;
    const QByteArray contentType = request.headers.value("content-type");
    const qsizetype at = contentType.indexOf("boundary=");
    if (!contentType.startsWith("multipart/form-data") || at < 0) {
        answer.body = envelope(false, 500, QStringLiteral("需要multipart请求"), QJsonValue());
        return answer;
    }
    // Takes the rest of the header after "boundary=", which is 9 characters long; quotes around
    // the value don't belong to it.
    QByteArray boundary = contentType.mid(at + 9).trimmed();
    if (boundary.startsWith('"') && boundary.endsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray delimiter = "--" + boundary;
    Order order;
    bool paymentSeen = false;
    // Text before the first delimiter is ignored.
    qsizetype pos = request.body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        // Two dashes right after a delimiter mark the end of the body.
        if (request.body.mid(pos, 2) == "--")
            break;
        const qsizetype next = request.body.indexOf(delimiter, pos);
        // The last part isn't closed by a delimiter, so it is incomplete and left out.
        if (next < 0)
            break;
        // The part still has the line break that follows its delimiter and the one that precedes
        // the next. Exactly one is removed at each end, so file content that itself ends in a line
        // break keeps it.
        QByteArray part = request.body.mid(pos, next - pos);
        if (part.startsWith("\r\n"))
            part.remove(0, 2);
        if (part.endsWith("\r\n"))
            part.chop(2);
        const qsizetype split = part.indexOf("\r\n\r\n");
        const QByteArray headers = split < 0 ? part : part.left(split);
        const QByteArray content = split < 0 ? QByteArray() : part.mid(split + 4);
        const bool isFile = headers.contains("name=\"files\"");
        if (headers.contains("name=\"payment\"")) {
            // Only the presence of the field counts. Its value is not read; the price is worked
            // out from the number of images below.
            paymentSeen = true;
        } else if (isFile) {
            QString name = QStringLiteral("upload.png");
            const qsizetype fn = headers.indexOf("filename=\"");
            if (fn >= 0) {
                // The name starts after the 10 characters of filename=" and runs to the next
                // quote.
                const qsizetype end = headers.indexOf('"', fn + 10);
                name = QString::fromUtf8(headers.mid(fn + 10, end - fn - 10));
            }
            const QString uploadId = addFile(name, content);
            order.uploaded.append(uploadId);
            // Added in step with the upload, so both lists have the same length and equal
            // positions belong together.
            order.generated.append(addFile(QStringLiteral("relief_") + name, reliefOf(content)));
        }
        // Stands on the delimiter that closed this part, which also opens the next one.
        pos = next;
    }
    if (!paymentSeen || order.uploaded.isEmpty()) {
        answer.body = envelope(false, 500, QStringLiteral("缺少金额或图片"), QJsonValue());
        return answer;
    }
    // Three images cost three times kPricePerImage.
    order.payment = kPricePerImage * order.uploaded.size();
    order.clientName = m_lastCredentials.first;
    // Id, code and start time are still empty here; addOrder fills them in and returns the id that
    // the client gets as data.
    const QString id = addOrder(order);
    answer.body = envelope(true, 200, QString(), id);
    return answer;
}
