#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>
#include <QUrlQuery>

#include <memory>

class QTcpServer;
class QTcpSocket;

// Stand-in for the relief web service on 127.0.0.1: the token and key flow, accounts with RSA
// credentials, orders with uploads, payment links and downloads, plus injectable faults.
class ReliefSim : public QObject
{
    Q_OBJECT
public:
    enum class Fault {
        None,
        Http401,        // HTTP status 401 with an envelope body
        Http500,        // HTTP status 500
        Envelope401,    // envelope success false, code 401
        NonJson,        // an HTML page
        JsonArray,      // a JSON array instead of an object
        SuccessString,  // "success": "true" (a string)
        BlankMessage,   // success false with a blank message
        DropConnection, // the connection closes without an answer
        EmptyBody,      // status 200 and no body
        Slow,           // the body trickles in after a long pause
        Oversized,      // announces more than any client accepts
        Unannounced,    // sends 1 GiB without a length, the end told by closing
    };

    struct Request
    {
        QString method;
        QString path;          // below /restApi/sys/, still percent-encoded
        QStringList segments;  // the path's segments, decoded
        QUrlQuery query;
        QMap<QByteArray, QByteArray> headers; // lower-case names
        QByteArray body;
    };

    struct File
    {
        QString name;
        QString path;
        QByteArray bytes;
    };

    struct Order
    {
        QString id;
        QString code;
        QDateTime startTime;
        QString clientName;
        double payment = 0;
        QString status = QStringLiteral("0");
        QString statusName = QStringLiteral("待支付");
        QStringList uploaded;
        QStringList generated;
    };

    explicit ReliefSim(QObject *parent = nullptr);
    ~ReliefSim() override;

    // Listens on 127.0.0.1; port 0 picks a free one. With a configuration, speaks TLS only.
    bool listen(quint16 port = 0, const QSslConfiguration &tls = QSslConfiguration());
    quint16 port() const;
    bool isTls() const { return m_tls; }

    QString appKey() const { return m_appKey; }
    QString appSecret() const { return m_appSecret; }
    QString modulus() const { return m_modulus; }
    QString publicExponent() const { return m_publicExponent; }
    QString privateExponent() const { return m_privateExponent; }

    // Writes a client settings file pointing at this server.
    bool writeClientConfig(const QString &path, const QString &caFile = QString()) const;

    void addAccount(const QString &account, const QString &password);
    bool hasAccount(const QString &account) const { return m_accounts.contains(account); }
    QString addFile(const QString &name, const QByteArray &bytes, const QString &id = QString());
    QString addOrder(const Order &order);
    Order order(const QString &id) const { return m_orders.value(id); }
    int orderCount() const { return int(m_orders.size()); }
    // Price per uploaded image; the client's amount is never trusted.
    static constexpr double kPricePerImage = 9.9;

    // A fault for the next `times` requests of one call (first path segment), -1 for all.
    void setFault(const QString &apiName, Fault fault, int times = -1);
    // A fault for every download of one file.
    void setFileFault(const QString &fileId, Fault fault);
    void clearFaults();
    void setSlowDelayMs(int ms) { m_slowDelayMs = ms; }
    // Every answer waits this long, as over a real network.
    void setAnswerDelayMs(int ms) { m_answerDelayMs = ms; }
    // Answers the token request with a new token that is refused from then on.
    void revokeTokens() { m_tokens.clear(); }

    QList<Request> requests() const { return m_requests; }
    // Body bytes written so far for the oversized answers.
    qint64 oversizedBytesSent() const { return *m_oversizedSent; }
    QStringList requestedPaths() const;
    void clearRequests() { m_requests.clear(); }
    // The last credentials the server decrypted (account, password).
    QPair<QString, QString> lastCredentials() const { return m_lastCredentials; }

private:
    struct Answer
    {
        int status = 200;
        QByteArray contentType = "application/json;charset=utf-8";
        QByteArray body;
        Fault fault = Fault::None;
    };

    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    Answer route(const Request &request);
    Fault takeFault(const QString &apiName);
    void send(QTcpSocket *socket, const Answer &answer, bool keepAlive);

    static QByteArray envelope(bool success, int code, const QString &message, const QJsonValue &data);
    QJsonObject orderJson(const Order &order) const;
    bool decryptCredentials(const QJsonObject &body, QString &account, QString &password);
    Answer createOrder(const Request &request);

    QTcpServer *m_server = nullptr;
    bool m_tls = false;
    QString m_appKey;
    QString m_appSecret;
    QString m_modulus;
    QString m_publicExponent;
    QString m_privateExponent;
    QSet<QString> m_tokens;
    QMap<QString, QString> m_accounts;
    QMap<QString, File> m_files;
    QMap<QString, Order> m_orders;
    QMap<QString, QPair<Fault, int>> m_faults;
    QMap<QString, Fault> m_fileFaults;
    QMap<QTcpSocket *, QByteArray> m_buffers;
    QList<Request> m_requests;
    std::shared_ptr<qint64> m_oversizedSent = std::make_shared<qint64>(0);
    QPair<QString, QString> m_lastCredentials;
    int m_slowDelayMs = 3000;
    int m_answerDelayMs = 0;
    int m_nextId = 1000;
};
