#pragma once

#include <QJsonValue>
#include <QObject>
#include <QString>

class Embosa;

// Reads the payload of one endpoint's successful envelope and emits the client's result signal.
class ApiResponseHandler : public QObject
{
    Q_OBJECT
public:
    ApiResponseHandler(Embosa *client, QObject *parent) : QObject(parent), m_client(client) {}
    virtual QString apiName() const = 0;
    virtual void handle(const QJsonValue &data) = 0;

protected:
    void reject(const QString &message);
    Embosa *m_client;
};

#define EMBOSA_HANDLER(Name)                                                                       \
    class Name : public ApiResponseHandler                                                         \
    {                                                                                              \
        Q_OBJECT                                                                                   \
    public:                                                                                        \
        using ApiResponseHandler::ApiResponseHandler;                                              \
        QString apiName() const override;                                                          \
        void handle(const QJsonValue &data) override;                                              \
    };

EMBOSA_HANDLER(TokenHandler)
EMBOSA_HANDLER(RsaKeyHandler)
EMBOSA_HANDLER(LoginHandler)
EMBOSA_HANDLER(RegisterHandler)
EMBOSA_HANDLER(OrderListHandler)
EMBOSA_HANDLER(OrderDetailHandler)
EMBOSA_HANDLER(CreateOrderHandler)
EMBOSA_HANDLER(WechatPayCodeHandler)
EMBOSA_HANDLER(DownloadFileHandler)
EMBOSA_HANDLER(LogoutHandler)

#undef EMBOSA_HANDLER
