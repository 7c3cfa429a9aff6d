#pragma once

// The relief service as the application sees it: one facade, one result signal.

#include "EmbosaExport.h"
#include "EmbosaTypes.h"

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QStringList>

class Embosa;
class QTimer;
struct EmbosaSettings;

class EMBOSA_EXPORT EmbosaWrapper : public QObject
{
    Q_OBJECT
public:
    static EmbosaWrapper *instance();
    // A facade of its own on the given settings (tests and tools); the application uses instance().
    explicit EmbosaWrapper(const EmbosaSettings &settings, QObject *parent = nullptr);
    ~EmbosaWrapper() override;

    Q_INVOKABLE void login(const QString &account, const QString &password);
    Q_INVOKABLE void logout();
    Q_INVOKABLE void registerUser(const QString &account, const QString &password, const QString &nickName,
                                  const QString &phone);
    Q_INVOKABLE void getOrderList(int pageNum = 1, int pageSize = 20, const QString &startTime = QString(),
                                  const QString &endTime = QString());
    Q_INVOKABLE void getOrderDetail(const QString &orderId);
    Q_INVOKABLE void createOrder(const QString &payment, const QStringList &files);
    Q_INVOKABLE void getWechatPayQRCode(const QString &orderId);
    Q_INVOKABLE void downloadOrderImages(const QString &orderId);

    bool isReady() const { return m_initState == 4; }
    // The service is reached over plain http on another machine: what is sent can be read on the way.
    bool sendsInTheClear() const;
    // The payment link as a QR code of size × size pixels with a white quiet zone; null for an
    // empty link or one that cannot be encoded.
    static QPixmap generateQRCode(const QString &text, int size);

signals:
    void apiResult(const ApiResult &result);

private:
    struct BatchDownloadContext
    {
        OrderInfo order;
        QSet<QString> pendingFileIds;
    };

    void setupConnections();
    bool checkInitReady(const QString &apiName);
    bool tryLockOperation(const QString &key);
    void releaseOperation(const QString &key);
    void emitSuccess(const QString &apiName, const std::any &data, const QString &message = QString(),
                     const QString &lockKey = QString(), int code = 200);
    void emitError(const QString &apiName, const QString &message, const QString &lockKey = QString(),
                   int code = 500);
    void requestToken();
    void scheduleRetry();

    void onRsaKeyGot();
    void onApiFailed(const QString &apiName, const QString &msg, int code);
    void onOrderDetailGot(const QJsonObject &detail);
    void onFileDownloaded(const QString &fileId, const QByteArray &bytes);
    void onFileFailed(const QString &fileId, const QString &msg);
    void startBatchDownload(const OrderInfo &order);
    void endPendingBatch(const QString &orderId, const QString &message);
    static void applyFileDataToOrder(OrderInfo &order, const QString &fileId, const QByteArray &bytes);

    Embosa *m_client = nullptr;
    int m_initState = 0;
    QSet<QString> m_pendingBatchOrders;
    QMap<QString, BatchDownloadContext> m_batchContexts;
    QMutex m_lockMutex;
    QSet<QString> m_runningOperations;
    QTimer *m_retryTimer = nullptr;
    int m_retryDelayMs = 1000;
};
