#pragma once

#include <QString>

// Protocol words of the relief service. The same set is compiled into the library and into the
// application (which compares result names with them), so it is not exported.
namespace ApiConsts {
extern const QString API_TOKEN;
extern const QString API_GET_RSA_KEY;
extern const QString API_LOGIN;
extern const QString API_REGISTER;
extern const QString API_GET_ORDER;
extern const QString API_GET_ORDER_DETAIL;
extern const QString API_CREATE_ORDER;
extern const QString API_GET_WECHAT_PAY_CODE;
extern const QString API_DOWNLOAD_FILE;
extern const QString API_BATCH_DOWNLOAD;
extern const QString API_LOGOUT;

extern const QString JSON_SUCCESS;
extern const QString JSON_MESSAGE;
extern const QString JSON_DATA;
extern const QString JSON_CODE;
extern const QString JSON_DATA_LIST;
extern const QString JSON_TOTAL;
extern const QString JSON_ID;
extern const QString JSON_START_TIME;
extern const QString JSON_CLIENT;
extern const QString JSON_CLIENT_NAME;
extern const QString JSON_STATUS;
extern const QString JSON_STATUS_NAME;
extern const QString JSON_PAY_WAY_NAME;
extern const QString JSON_PAYMENT_CODE;
extern const QString JSON_PAYMENT;
extern const QString JSON_CLIENT_UPLOAD;
extern const QString JSON_API_RESULT;
extern const QString JSON_FILE_ID;
extern const QString JSON_FILE_NAME;
extern const QString JSON_FILE_PATH;
extern const QString JSON_MODULUS;
extern const QString JSON_PUB_EXPONENT;
extern const QString RSA_ENCRYPTION;

extern const QString PARAM_TOKEN;
extern const QString PARAM_ORDER_ID;
extern const QString PARAM_PAGE_NUM;
extern const QString PARAM_PAGE_SIZE;
extern const QString PARAM_START_TIME;
extern const QString PARAM_END_TIME;
extern const QString PARAM_PAYMENT;
extern const QString PARAM_FILES;
extern const QString PARAM_APP_KEY;
extern const QString PARAM_APP_SECRET;
extern const QString PARAM_ACCOUNT;
extern const QString PARAM_PASSWORD;
extern const QString PARAM_NICKNAME;
extern const QString PARAM_PHONE;

extern const QString LOGIN_SUCCESS;
extern const QString REGISTRY_SUCCESS;
extern const QString ERR_TOKEN_EMPTY;
extern const QString ERR_RSA_PARAM_LACK;
extern const QString ERR_ORDER_NOT_FOUND;
extern const QString ERR_ORDER_CREATE_FAILED;
extern const QString ERR_PAY_CODE_INVALID;
extern const QString ERR_TOKEN_INVALID;
extern const QString ERR_RSA_NOT_INIT;
extern const QString ERR_RSA_VERIFY_FAILED;
extern const QString ERR_PARAM_LACK;
extern const QString ERR_ORDER_ID_LACK;
extern const QString ERR_PAGE_INVALID;
extern const QString ERR_TIME_FORMAT_INVALID;
extern const QString ERR_PAYMENT_INVALID;
extern const QString ERR_NO_IMAGE_UPLOAD;
extern const QString ERR_FILE_EMPTY;
extern const QString ERR_HANDLER_NOT_FOUND;
extern const QString WECHAT_URL_PREFIX;
} // namespace ApiConsts
