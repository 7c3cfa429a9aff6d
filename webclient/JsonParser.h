#pragma once

#include "EmbosaTypes.h"

#include <QJsonObject>
#include <QJsonValue>

#include <optional>

// Lenient reader of the service's orders: missing or mistyped members become empty values, image
// lists may come as arrays or as strings holding an array's text.
class JsonParser
{
public:
    static OrderInfo parseSingleOrder(const QJsonObject &object);
    static QList<ImageFileInfo> parseUploadedImages(const QJsonValue &value);
    static QList<QList<ImageFileInfo>> parse1DGeneratedImages(const QJsonValue &value);
    static QList<QList<ImageFileInfo>> parseGeneratedImages(const QJsonValue &value);

    template<typename T>
    static std::optional<T> fromJson(const QJsonValue &value);
};

template<>
std::optional<OrderInfo> JsonParser::fromJson<OrderInfo>(const QJsonValue &value);
template<>
std::optional<QList<OrderInfo>> JsonParser::fromJson<QList<OrderInfo>>(const QJsonValue &value);
