#include "CommonApi.h"

QMap<QString, QVariant> CommonApi::GlobaDevParam;
QMap<QString, QVariant> CommonApi::GlobaDevStatus;
dev_info CommonApi::GlobalDevInfo;
