#pragma once

#include "Device/dev_info.h"

#include <QMap>
#include <QString>
#include <QVariant>

// The application's shared device records, filled from the board's replies and read by every page
// (GUI thread only). Unrelated to the core library's class of the same name: the two never meet in
// one link, since the core library's copy stays hidden inside its shared object.
class CommonApi
{
public:
    // "$" parameter name to value, from the board's parameter dumps.
    static QMap<QString, QVariant> GlobaDevParam;
    // Live state: "status", "thickness", "errorCode", "fm".
    static QMap<QString, QVariant> GlobaDevStatus;
    // Identity of the connected board.
    static dev_info GlobalDevInfo;

private:
    CommonApi() = delete;
};
