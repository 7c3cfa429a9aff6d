#include "placeholders/AreaMirrorCorrect.h"

#include "CommonApi.h"
#include "DeviceInfo/CorrectParamExchange.h"
#include "ServiceManage.h"
#include "Translations.h"
#include "placeholders/PlaceholderLabel.h"

#include <QDebug>
#include <QStandardPaths>

AreaMirrorCorrect::AreaMirrorCorrect(int lens, QWidget *parent)
    : QWidget(parent)
{
    Q_UNUSED(lens);
    setObjectName(QStringLiteral("AreaMirrorCorrect"));
    setWindowFlags(Qt::Window);
    placeholderLabel(this);
}

void AreaMirrorCorrect::readAllCorrectParams()
{
    // The board's copy of the active lens's camera correction replaces the local files.
    qDebug() << "DeviceInfo.cpp/AreaMirrorCorrect.cpp" << "板卡相机矫正参数覆盖本地文件";
    const int lens = CommonApi::GlobaDevStatus.value(QStringLiteral("fm")).toInt();
    CorrectParamExchange::writeCorrectSettings(markConfigPath(QStringLiteral("VisionSeting.ini")), lens,
                                               CommonApi::GlobaDevParam);
    CorrectParamExchange::writeCameraFile(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                                              + QStringLiteral("/USB_camera_info/camera_params.yml"),
                                          lens, CommonApi::GlobaDevParam);
}

void AreaMirrorCorrect::updateCorrectShow()
{
}

void AreaMirrorCorrect::judgeIsVisCorMirror()
{
}
