#pragma once

#include "EmbosaSettings.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QHash>
#include <QMap>
#include <QMetaType>
#include <QNetworkReply>
#include <QObject>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>
#include <QUrlQuery>

class QNetworkAccessManager;
class QNetworkRequest;

struct RsaPublicKey
{
    QString modulus;
    QString publicExponent;
};
Q_DECLARE_METATYPE(RsaPublicKey)

// The relief service's REST client. Every operation only sends (or refuses at once); outcomes come
// back as signals from the reply routing. Only the facade calls it.
class Embosa : public QObject
{
    Q_OBJECT
public:
    // Largest file a download may bring, and its time-out.
    static constexpr qint64 kMaxDownloadBytes = 64ll * 1024 * 1024;
    static constexpr int kDownloadTimeoutMs = 60000;
    // Envelopes are small; anything larger is hostile.
    static constexpr qint64 kMaxEnvelopeBytes = 8ll * 1024 * 1024;
    static constexpr int kParallelDownloads = 4;

    explicit Embosa(QObject *parent = nullptr);
    Embosa(const EmbosaSettings &settings, QObject *parent);
    ~Embosa() override;

    void getAccessToken();
    void getRSAKey();
    void login(const QString &account, const QString &password);
    void registerUser(const QString &account, const QString &password, const QString &nickName,
                      const QString &phone);
    void logout();
    void getOrderList(int pageNum, int pageSize, const QString &startTime, const QString &endTime);
    void getOrderDetail(const QString &orderId);
    void createOrder(const QString &payment, const QStringList &files);
    void getWechatPayCodeUrl(const QString &orderId);
    void downloadFile(const QString &fileId);

    void setToken(const QString &token);
    QString getToken() const;
    void clearToken();
    void setRsaPubKey(const QString &modulus, const QString &publicExponent);
    const RsaPublicKey &getRsaPubKey() const;

    // False when the deployment settings forbid sending anything (reported once at construction).
    bool isConfigured() const { return m_configProblem.isEmpty(); }
    bool sendsInTheClear() const { return m_settings.sendsInTheClear(); }
    // The order id of the per-order request whose outcome is being signalled (payment link, detail),
    // so the facade can free that order's operation key; empty otherwise.
    QString currentOrderId() const { return m_currentOrderId; }
    // True while a reply sent under this call name is in flight.
    bool isRequestPending(const QString &apiName) const { return m_replyApiMap.values().contains(apiName); }

    static bool isValidPageNum(int pageNum);
    static bool isValidPageSize(int pageSize);
    static bool isValidTimeFormat(const QString &startTime, const QString &endTime);
    static bool isValidTimeSection(const QString &startTime, const QString &endTime);
    static bool isValidPayment(const QString &payment);
    static bool isSupportImageFormat(const QString &suffix);
    static QString getImageMimeType(const QString &suffix);
    // The upload's file name with quotes, backslashes and control characters replaced.
    static QString safeUploadFileName(const QString &fileName);
    // Reads one envelope body; the reply-free core of parseApiResponse.
    static bool parseEnvelope(const QByteArray &body, QString &message, QJsonValue &data, int &code);

signals:
    void tokenGot(const QString &token);
    void rsaPubKeyGot(const RsaPublicKey &key);
    void loginSuccess();
    void registerSuccess();
    void userLogout();
    void apiFailed(const QString &apiName, const QString &msg, int code);
    void orderListGot(const QJsonArray &orderList);
    void orderDetailGot(const QJsonObject &orderDetail);
    void orderCreated(const QString &orderId);
    void uploadProgress(int progress);
    void wechatPayCodeGot(const QString &payCodeUrl);
    void fileDownloadStarted(const QString &fileId);
    void fileDownloadFinished(const QString &fileId, const QString &savePath);
    void fileDownloadFailed(const QString &fileId, const QString &msg);
    void fileDownloadedToMemory(const QString &fileId, const QByteArray &fileData);

private slots:
    void onReplyFinished(QNetworkReply *reply);
    void onNetworkError(QNetworkReply::NetworkError error);
    void onUploadProgress(qint64 sent, qint64 total);

private:
    QString buildUrlWithToken(const QString &path, bool withToken) const;
    QNetworkReply *postJson(const QString &apiName, const QJsonObject &body, bool withToken,
                            const QString &path = {});
    QNetworkReply *get(const QString &apiName, const QString &path, const QUrlQuery &query, bool withToken);
    void postMultipart(const QString &apiName, const QString &payment, const QStringList &files);
    bool parseApiResponse(QNetworkReply *reply, QString &message, QJsonValue &data, int &code);
    bool handleDownloadFileReply(QNetworkReply *reply, const QString &fileId);
    QByteArray rsaEncryptToHex(const QString &text);
    // The account and password, encrypted with the service's key, in a request body; false (the
    // failure reported under apiName where there is one) without a token, a key or an encryption.
    bool credentialsBody(const QString &apiName, const QString &account, const QString &password,
                         QJsonObject &body);
    void startQueuedDownloads();

    void prepare(QNetworkRequest &request, int timeoutMs) const;
    void track(QNetworkReply *reply, const QString &apiName, qint64 maxBytes);
    // The answer's body: what was taken as it arrived, then what is left.
    QByteArray takeBody(QNetworkReply *reply);
    static void setDeadline(QNetworkReply *reply, int ms);
    QString networkErrorText(QNetworkReply *reply) const;
    void emitFailure(const QString &apiName, const QString &message, int code, const QString &orderId = {});

    QString m_token;
    RsaPublicKey m_rsaPubKey;
    QNetworkAccessManager *m_networkManager = nullptr;
    QMap<QNetworkReply *, QString> m_replyApiMap;
    QHash<QNetworkReply *, QByteArray> m_bodies;  // taken as the bytes arrive, counted against the cap

    EmbosaSettings m_settings;
    QString m_configProblem;
    QSslConfiguration m_sslConfig;
    QString m_currentOrderId;
    QStringList m_downloadQueue;
    int m_downloadsInFlight = 0;
};
