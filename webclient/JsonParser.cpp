/*
 * Turns the service's order JSON into OrderInfo values. Scalar members pass through text() or
 * amount() and image lists through fileArray() and readFiles(), so a bad member costs its own
 * value and not the order. Only the fromJson() specialisations can refuse input, and they look
 * just at the outermost type.
 */
#include "JsonParser.h"

#include "ApiConsts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QVariant>

namespace {

// Numbers are not converted: an id sent as 42 instead of "42" reads as an empty string.
QString text(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : QString();
}

// Numeric text counts too, so " 12.5 " gives 12.5, while "1,000" fails to parse and gives 0.0.
double amount(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (value.isDouble())
        return qIsFinite(value.toDouble()) ? value.toDouble() : 0.0;
    if (value.isBool())
        return value.toBool() ? 1.0 : 0.0;
    if (value.isString()) {
        bool ok = false;
        const double parsed = value.toString().trimmed().toDouble(&ok);
        return ok && qIsFinite(parsed) ? parsed : 0.0;
    }
    return 0.0;
}

// An array, or a string holding the text of one; anything else reads as no elements.
QJsonArray fileArray(const QJsonValue &value)
{
    if (value.isArray())
        return value.toArray();
    if (value.isString() && !value.toString().trimmed().isEmpty()) {
        const QJsonDocument doc = QJsonDocument::fromJson(value.toString().toUtf8());
        if (doc.isArray())
            return doc.array();
    }
    return {};
}

// An element that is no object converts to an empty one and yields an entry with empty fields.
ImageFileInfo readFile(const QJsonValue &element)
{
    const QJsonObject object = element.toObject();
    ImageFileInfo file;
    file.fileId = text(object, ApiConsts::JSON_FILE_ID);
    file.fileName = text(object, ApiConsts::JSON_FILE_NAME);
    file.filePath = text(object, ApiConsts::JSON_FILE_PATH);
    return file;
}

// Keeps the count and order of the array; unreadable elements are not dropped.
QList<ImageFileInfo> readFiles(const QJsonArray &array)
{
    QList<ImageFileInfo> files;
    files.reserve(array.size());
    for (const QJsonValue &element : array)
        files.append(readFile(element));
    return files;
}

} // namespace

QList<ImageFileInfo> JsonParser::parseUploadedImages(const QJsonValue &value)
{
    return readFiles(fileArray(value));
}

// The flat list becomes the single inner list, so the result has size 1 even when no image was
// read.
QList<QList<ImageFileInfo>> JsonParser::parse1DGeneratedImages(const QJsonValue &value)
{
    return {readFiles(fileArray(value))};
}

// A non-array element leaves an empty group to hold its position: [[a,b],"x",[c]] gives groups of
// 2, 0 and 1.
QList<QList<ImageFileInfo>> JsonParser::parseGeneratedImages(const QJsonValue &value)
{
    QList<QList<ImageFileInfo>> groups;
    for (const QJsonValue &element : fileArray(value))
        groups.append(element.isArray() ? readFiles(element.toArray()) : QList<ImageFileInfo>());
    return groups;
}

OrderInfo JsonParser::parseSingleOrder(const QJsonObject &object)
{
    OrderInfo order;
    order.id = text(object, ApiConsts::JSON_ID);
    order.code = text(object, ApiConsts::JSON_CODE);
    order.startTime = text(object, ApiConsts::JSON_START_TIME);
    order.client = text(object, ApiConsts::JSON_CLIENT);
    order.clientName = text(object, ApiConsts::JSON_CLIENT_NAME);
    order.payment = amount(object, ApiConsts::JSON_PAYMENT);
    order.status = text(object, ApiConsts::JSON_STATUS);
    order.statusName = text(object, ApiConsts::JSON_STATUS_NAME);
    order.payWayName = text(object, ApiConsts::JSON_PAY_WAY_NAME);
    order.paymentCode = text(object, ApiConsts::JSON_PAYMENT_CODE);
    order.uploadedImages = parseUploadedImages(object.value(ApiConsts::JSON_CLIENT_UPLOAD));
    order.generatedImages = parse1DGeneratedImages(object.value(ApiConsts::JSON_API_RESULT));
    return order;
}

template<>
std::optional<OrderInfo> JsonParser::fromJson<OrderInfo>(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    return parseSingleOrder(value.toObject());
}

// An empty array gives an empty list, distinct from nullopt; a non-object element still adds a
// blank order.
template<>
std::optional<QList<OrderInfo>> JsonParser::fromJson<QList<OrderInfo>>(const QJsonValue &value)
{
    if (!value.isArray())
        return std::nullopt;
    QList<OrderInfo> orders;
    for (const QJsonValue &element : value.toArray())
        orders.append(parseSingleOrder(element.toObject()));
    return orders;
}
