#include "ApiConsts.h"

namespace ApiConsts {
const QString API_TOKEN = QStringLiteral("token");
const QString API_GET_RSA_KEY = QStringLiteral("getRSAKey");
const QString API_LOGIN = QStringLiteral("login");
const QString API_REGISTER = QStringLiteral("register");
const QString API_GET_ORDER = QStringLiteral("getOrder");
const QString API_GET_ORDER_DETAIL = QStringLiteral("getOrderDetail");
const QString API_CREATE_ORDER = QStringLiteral("createOrder");
const QString API_GET_WECHAT_PAY_CODE = QStringLiteral("getWechatPayCodeUrl");
const QString API_DOWNLOAD_FILE = QStringLiteral("download");
const QString API_BATCH_DOWNLOAD = QStringLiteral("batchDownload");
const QString API_LOGOUT = QStringLiteral("logout");

const QString JSON_SUCCESS = QStringLiteral("success");
const QString JSON_MESSAGE = QStringLiteral("message");
const QString JSON_DATA = QStringLiteral("data");
const QString JSON_CODE = QStringLiteral("code");
const QString JSON_DATA_LIST = QStringLiteral("dataList");
const QString JSON_TOTAL = QStringLiteral("total");
const QString JSON_ID = QStringLiteral("id");
const QString JSON_START_TIME = QStringLiteral("startTime");
const QString JSON_CLIENT = QStringLiteral("client");
const QString JSON_CLIENT_NAME = QStringLiteral("clientName");
const QString JSON_STATUS = QStringLiteral("status");
const QString JSON_STATUS_NAME = QStringLiteral("statusName");
const QString JSON_PAY_WAY_NAME = QStringLiteral("payWayName");
const QString JSON_PAYMENT_CODE = QStringLiteral("paymentCode");
const QString JSON_PAYMENT = QStringLiteral("payment");
const QString JSON_CLIENT_UPLOAD = QStringLiteral("clientUpload");
const QString JSON_API_RESULT = QStringLiteral("apiResult");
const QString JSON_FILE_ID = QStringLiteral("fileId");
const QString JSON_FILE_NAME = QStringLiteral("fileName");
const QString JSON_FILE_PATH = QStringLiteral("filePath");
const QString JSON_MODULUS = QStringLiteral("modulus");
const QString JSON_PUB_EXPONENT = QStringLiteral("publicExponent");
const QString RSA_ENCRYPTION = QStringLiteral("RSA加密");

const QString PARAM_TOKEN = QStringLiteral("token");
const QString PARAM_ORDER_ID = QStringLiteral("orderId");
const QString PARAM_PAGE_NUM = QStringLiteral("pageNo");
const QString PARAM_PAGE_SIZE = QStringLiteral("pageSize");
const QString PARAM_START_TIME = QStringLiteral("startTime");
const QString PARAM_END_TIME = QStringLiteral("endTime");
const QString PARAM_PAYMENT = QStringLiteral("payment");
const QString PARAM_FILES = QStringLiteral("files");
const QString PARAM_APP_KEY = QStringLiteral("appKey");
const QString PARAM_APP_SECRET = QStringLiteral("appSecret");
const QString PARAM_ACCOUNT = QStringLiteral("account");
const QString PARAM_PASSWORD = QStringLiteral("password");
const QString PARAM_NICKNAME = QStringLiteral("nickName");
const QString PARAM_PHONE = QStringLiteral("phone");

// The messages stay Chinese here (they are matched and logged as they are); the program shows
// them translated in context "ApiConsts".
const QString LOGIN_SUCCESS = QStringLiteral(QT_TRANSLATE_NOOP("ApiConsts", "登录成功"));
const QString REGISTRY_SUCCESS = QStringLiteral(QT_TRANSLATE_NOOP("ApiConsts", "注册成功"));
const QString ERR_TOKEN_EMPTY = QStringLiteral(QT_TRANSLATE_NOOP("ApiConsts", "Token为空"));
const QString ERR_RSA_PARAM_LACK = QStringLiteral(QT_TRANSLATE_NOOP("ApiConsts", "RSA公钥参数缺失"));
const QString ERR_ORDER_NOT_FOUND = QStringLiteral(QT_TRANSLATE_NOOP("ApiConsts", "查无记录"));
const QString ERR_ORDER_CREATE_FAILED = QStringLiteral(QT_TRANSLATE_NOOP("ApiConsts", "订单创建失败，未返回订单ID"));
const QString ERR_PAY_CODE_INVALID = QStringLiteral(QT_TRANSLATE_NOOP("ApiConsts", "支付二维码链接无效"));
const QString ERR_TOKEN_INVALID = QStringLiteral(QT_TRANSLATE_NOOP("ApiConsts", "token验证失败"));
const QString ERR_RSA_NOT_INIT = QStringLiteral(QT_TRANSLATE_NOOP("ApiConsts", "RSA公钥未初始化"));
const QString ERR_RSA_VERIFY_FAILED = QStringLiteral(QT_TRANSLATE_NOOP("ApiConsts", "RSA公钥验证失败"));
const QString ERR_PARAM_LACK = QStringLiteral(QT_TRANSLATE_NOOP("ApiConsts", "参数缺失"));
const QString ERR_ORDER_ID_LACK = QStringLiteral(QT_TRANSLATE_NOOP("ApiConsts", "订单ID缺失"));
const QString ERR_PAGE_INVALID = QStringLiteral(QT_TRANSLATE_NOOP("ApiConsts", "分页参数不合法"));
const QString ERR_TIME_FORMAT_INVALID = QStringLiteral(QT_TRANSLATE_NOOP("ApiConsts", "时间格式错误"));
const QString ERR_PAYMENT_INVALID = QStringLiteral(QT_TRANSLATE_NOOP("ApiConsts", "支付金额格式非法"));
const QString ERR_NO_IMAGE_UPLOAD = QStringLiteral(QT_TRANSLATE_NOOP("ApiConsts", "未上传图片"));
const QString ERR_FILE_EMPTY = QStringLiteral(QT_TRANSLATE_NOOP("ApiConsts", "文件数据为空"));
const QString ERR_HANDLER_NOT_FOUND = QStringLiteral(QT_TRANSLATE_NOOP("ApiConsts", "未找到接口处理器"));
const QString WECHAT_URL_PREFIX = QStringLiteral("weixin://");
} // namespace ApiConsts
