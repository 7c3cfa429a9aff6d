#pragma once

// Records that cross the library's boundary inside a result's payload. The application takes them
// out by type, so both sides must use these very declarations.

#include "EmbosaExport.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>

#include <any>

struct EMBOSA_EXPORT ImageFileInfo
{
    QString fileId;
    QString fileName;
    QString filePath;
    QByteArray fileData;
};

struct EMBOSA_EXPORT OrderInfo
{
    QString id;
    QString code;
    QString startTime;
    QString client;
    QString clientName;
    double payment = 0.0;
    QString status;
    QString statusName;
    QString payWayName;
    QString paymentCode;
    QList<ImageFileInfo> uploadedImages;
    QList<QList<ImageFileInfo>> generatedImages;
};

// One relief-service call's outcome: code 200 for a success, 500 or 401 for a failure.
struct EMBOSA_EXPORT ApiResult
{
    bool success = false;
    QString apiName;
    QString message;
    int code = 500;
    std::any data;
};

Q_DECLARE_METATYPE(ApiResult)
