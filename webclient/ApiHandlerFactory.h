#pragma once

#include <QMap>
#include <QObject>
#include <QString>

class ApiResponseHandler;
class Embosa;

// The handlers of the endpoints by API name; one registry per process, dying with its client.
class ApiHandlerFactory : public QObject
{
    Q_OBJECT
public:
    ApiHandlerFactory(Embosa *client, QObject *parent);
    ~ApiHandlerFactory() override;

    static ApiHandlerFactory *instance(Embosa *client, QObject *parent);
    static ApiHandlerFactory *existing() { return m_instance; }

    void registerHandler(ApiResponseHandler *handler);
    ApiResponseHandler *getHandler(const QString &apiName) const;
    Embosa *client() const { return m_client; }

private:
    QMap<QString, ApiResponseHandler *> m_handlers;
    Embosa *m_client;
    static ApiHandlerFactory *m_instance;
};
