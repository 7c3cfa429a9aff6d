#include "ApiResponseHandler.h"

#include "ApiConsts.h"
#include "Embosa.h"

#include <QJsonObject>

void ApiResponseHandler::reject(const QString &message)
{
    emit m_client->apiFailed(apiName(), message, 200);
}

QString TokenHandler::apiName() const { return ApiConsts::API_TOKEN; }
void TokenHandler::handle(const QJsonValue &data)
{
    const QString token = data.toString();
    if (token.isEmpty())
        return reject(ApiConsts::ERR_TOKEN_EMPTY);
    m_client->setToken(token);
    emit m_client->tokenGot(token);
}

QString RsaKeyHandler::apiName() const { return ApiConsts::API_GET_RSA_KEY; }
void RsaKeyHandler::handle(const QJsonValue &data)
{
    const QJsonObject object = data.toObject();
    const QString modulus = object.value(ApiConsts::JSON_MODULUS).toString();
    const QString exponent = object.value(ApiConsts::JSON_PUB_EXPONENT).toString();
    if (modulus.isEmpty() || exponent.isEmpty())
        return reject(ApiConsts::ERR_RSA_PARAM_LACK);
    m_client->setRsaPubKey(modulus, exponent);
    emit m_client->rsaPubKeyGot(m_client->getRsaPubKey());
}

QString LoginHandler::apiName() const { return ApiConsts::API_LOGIN; }
void LoginHandler::handle(const QJsonValue &)
{
    emit m_client->loginSuccess();
}

QString RegisterHandler::apiName() const { return ApiConsts::API_REGISTER; }
void RegisterHandler::handle(const QJsonValue &)
{
    emit m_client->registerSuccess();
}

QString OrderListHandler::apiName() const { return ApiConsts::API_GET_ORDER; }
void OrderListHandler::handle(const QJsonValue &data)
{
    emit m_client->orderListGot(data.toObject().value(ApiConsts::JSON_DATA_LIST).toArray());
}

QString OrderDetailHandler::apiName() const { return ApiConsts::API_GET_ORDER_DETAIL; }
void OrderDetailHandler::handle(const QJsonValue &data)
{
    const QJsonObject order = data.toObject();
    if (order.value(ApiConsts::JSON_ID).toString().isEmpty())
        return reject(ApiConsts::ERR_ORDER_NOT_FOUND);
    emit m_client->orderDetailGot(order);
}

QString CreateOrderHandler::apiName() const { return ApiConsts::API_CREATE_ORDER; }
void CreateOrderHandler::handle(const QJsonValue &data)
{
    const QString orderId = data.toString();
    if (orderId.isEmpty())
        return reject(ApiConsts::ERR_ORDER_CREATE_FAILED);
    emit m_client->orderCreated(orderId);
}

QString WechatPayCodeHandler::apiName() const { return ApiConsts::API_GET_WECHAT_PAY_CODE; }
void WechatPayCodeHandler::handle(const QJsonValue &data)
{
    const QString link = data.toString();
    if (link.isEmpty() || !link.startsWith(ApiConsts::WECHAT_URL_PREFIX, Qt::CaseSensitive))
        return reject(ApiConsts::ERR_PAY_CODE_INVALID);
    emit m_client->wechatPayCodeGot(link);
}

// Download replies are finished by the client itself, and no logout request exists.
QString DownloadFileHandler::apiName() const { return ApiConsts::API_DOWNLOAD_FILE; }
void DownloadFileHandler::handle(const QJsonValue &) {}
QString LogoutHandler::apiName() const { return ApiConsts::API_LOGOUT; }
void LogoutHandler::handle(const QJsonValue &) {}
