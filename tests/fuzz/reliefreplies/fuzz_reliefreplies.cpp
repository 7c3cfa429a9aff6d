// Relief-service replies: the first byte picks the call, the rest is the envelope body. Every
// reply ends in exactly one outcome (a failure that says why, or the call's result signal);
// shown raw text is bounded; orders read from the payload carry finite amounts.
#include "FuzzSupport.h"

#include "ApiConsts.h"
#include "ApiHandlerFactory.h"
#include "ApiResponseHandler.h"
#include "Embosa.h"
#include "JsonParser.h"

#include <QJsonArray>

namespace {

// The client and its factory live as long as the process; outcomes and lastFailure belong to one
// input and are reset before each reply is handled.
struct Harness
{
    Embosa *client = nullptr;
    ApiHandlerFactory *factory = nullptr;
    int outcomes = 0;
    QString lastFailure;
};

// Returns the one harness, connecting its signals on the first call. The slots call harness()
// again themselves, which works because h is complete before anything is connected and the flag is
// already set.
Harness &harness()
{
    static Harness h = [] {
        Harness made;
        made.client = new Embosa(EmbosaSettings(), nullptr);
        // The factory is looked up among the client's child objects, so the client owns it and it
        // must not be deleted here.
        made.factory = made.client->findChild<ApiHandlerFactory *>();
        return made;
    }();
    static bool connected = false;
    if (!connected) {
        connected = true;
        Embosa *c = h.client;
        // Serves the signals whose arguments need no check; Qt lets a slot take fewer arguments
        // than the signal sends.
        auto count = [] { ++harness().outcomes; };
        QObject::connect(c, &Embosa::tokenGot, count);
        QObject::connect(c, &Embosa::rsaPubKeyGot, count);
        QObject::connect(c, &Embosa::loginSuccess, count);
        QObject::connect(c, &Embosa::registerSuccess, count);
        QObject::connect(c, &Embosa::orderListGot, [](const QJsonArray &list) {
            ++harness().outcomes;
            const auto orders = JsonParser::fromJson<QList<OrderInfo>>(QJsonValue(list));
            fuzz::require(orders.has_value(), "an order list array always reads");
            for (const OrderInfo &order : *orders)
                fuzz::require(fuzz::isFinite(order.payment), "order amounts are finite");
        });
        QObject::connect(c, &Embosa::orderDetailGot, [](const QJsonObject &detail) {
            ++harness().outcomes;
            const auto order = JsonParser::fromJson<OrderInfo>(QJsonValue(detail));
            fuzz::require(order.has_value() && !order->id.isEmpty(), "a delivered detail has an id");
            fuzz::require(order->generatedImages.size() == 1, "a detail holds one generated group");
            fuzz::require(fuzz::isFinite(order->payment), "order amounts are finite");
        });
        QObject::connect(c, &Embosa::orderCreated, count);
        QObject::connect(c, &Embosa::wechatPayCodeGot, [](const QString &link) {
            ++harness().outcomes;
            fuzz::require(link.startsWith(QStringLiteral("weixin://")), "payment links start with the prefix");
        });
        // A failure counts as an outcome too. Its message is kept so that the token check can tell
        // a refused payload from an accepted one.
        QObject::connect(c, &Embosa::apiFailed, [](const QString &, const QString &message, int) {
            ++harness().outcomes;
            harness().lastFailure = message;
        });
    }
    return h;
}

// Built on first use: the protocol words are other translation units' globals.
const QStringList &names()
{
    // The seed files rely on this order: byte 4 answers the order list and byte 5 the detail
    // getOrder/1. Moving an entry gives saved inputs another meaning.
    static const QStringList list{ApiConsts::API_TOKEN,        ApiConsts::API_GET_RSA_KEY,
                                  ApiConsts::API_LOGIN,        ApiConsts::API_REGISTER,
                                  ApiConsts::API_GET_ORDER,    QStringLiteral("getOrder/1"),
                                  ApiConsts::API_CREATE_ORDER, ApiConsts::API_GET_WECHAT_PAY_CODE};
    return list;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    if (size == 0)
        return 0;
    Harness &h = harness();
    const QString name = names().at(data[0] % names().size());
    const QByteArray body = fuzz::bytes(data + 1, size - 1);
    h.outcomes = 0;
    h.lastFailure.clear();
    // An old token would satisfy the check at the end even if this reply had stored none.
    h.client->setToken(QString());

    QString message;
    QJsonValue payload;
    int code = -1;
    if (!Embosa::parseEnvelope(body, message, payload, code)) {
        fuzz::require(!message.isEmpty(), "a refused reply says why");
        // The limit covers the whole message, so any words put around the raw text count towards
        // the 700 characters.
        fuzz::require(message.size() <= 700, "raw service text shown is bounded");
        return 0;
    }
    ApiResponseHandler *handler = h.factory->getHandler(name);
    fuzz::require(handler != nullptr, "every call of the table has a handler");
    handler->handle(payload);
    // Slots connected without a receiver object run inside the emit, so the count is final as soon
    // as handle() returns. Both 0 and 2 are failures: a silent reply and one answered twice.
    fuzz::require(h.outcomes == 1, "one outcome per reply");
    // A token payload may be refused, which leaves a message in lastFailure; a token has to be
    // stored only when there was none.
    if (name == ApiConsts::API_TOKEN && h.lastFailure.isEmpty())
        fuzz::require(!h.client->getToken().isEmpty(), "a taken token is stored");
    return 0;
}
