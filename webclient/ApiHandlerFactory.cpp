#include "ApiHandlerFactory.h"

#include "ApiConsts.h"
#include "ApiResponseHandler.h"

ApiHandlerFactory *ApiHandlerFactory::m_instance = nullptr;

ApiHandlerFactory::ApiHandlerFactory(Embosa *client, QObject *parent) : QObject(parent), m_client(client)
{
    if (!m_instance)
        m_instance = this;
    registerHandler(new TokenHandler(client, this));
    registerHandler(new RsaKeyHandler(client, this));
    registerHandler(new LoginHandler(client, this));
    registerHandler(new RegisterHandler(client, this));
    registerHandler(new OrderListHandler(client, this));
    registerHandler(new OrderDetailHandler(client, this));
    registerHandler(new CreateOrderHandler(client, this));
    registerHandler(new WechatPayCodeHandler(client, this));
    registerHandler(new DownloadFileHandler(client, this));
    registerHandler(new LogoutHandler(client, this));
}

ApiHandlerFactory::~ApiHandlerFactory()
{
    qDeleteAll(m_handlers);
    m_handlers.clear();
    if (m_instance == this)
        m_instance = nullptr;
}

ApiHandlerFactory *ApiHandlerFactory::instance(Embosa *client, QObject *parent)
{
    if (!m_instance)
        new ApiHandlerFactory(client, parent);
    return m_instance;
}

void ApiHandlerFactory::registerHandler(ApiResponseHandler *handler)
{
    if (!handler)
        return;
    const QString key = handler->apiName();
    if (m_handlers.contains(key))
        return;
    m_handlers.insert(key, handler);
}

ApiResponseHandler *ApiHandlerFactory::getHandler(const QString &apiName) const
{
    if (apiName.startsWith(ApiConsts::API_GET_ORDER + QLatin1Char('/')))
        return m_handlers.value(ApiConsts::API_GET_ORDER_DETAIL);
    return m_handlers.value(apiName);
}
