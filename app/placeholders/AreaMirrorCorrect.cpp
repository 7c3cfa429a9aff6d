/*
 * Moves the camera correction of the active lens between two local files and the device. Outward,
 * both files become command lines that go through a single confirmed command queue; inward, the
 * device parameter map is written into the same two files. Each transfer reads the lens from the
 * device status entry "fm", not from the constructor argument. The vision window's
 * SendWriteCPSignal starts an outward transfer once the connection has been checked.
 */
#include "placeholders/AreaMirrorCorrect.h"

#include "CommonApi.h"
#include "Device/ComNetwork.h"
#include "DeviceInfo/ConfirmedCommandQueue.h"
#include "DeviceInfo/CorrectParamExchange.h"
#include "window/MainWindow.h"
#include "ServiceManage.h"
#include "Translations.h"
#include "placeholders/PlaceholderLabel.h"

#include <QDebug>
#include <QMessageBox>
#include <QStandardPaths>

AreaMirrorCorrect::AreaMirrorCorrect(int lens, QWidget *parent)
    : QWidget(parent)
{
    Q_UNUSED(lens);
    setObjectName(QStringLiteral("AreaMirrorCorrect"));
    setWindowFlags(Qt::Window);
    placeholderLabel(this);
    m_queue = new ConfirmedCommandQueue(this);
    // writeCameraParams returns nothing, so this signal is where the user learns which parameter
    // was not confirmed and why.
    connect(m_queue, &ConfirmedCommandQueue::failed, this, [this](const QString &key, const QString &reason) {
        QMessageBox::critical(this, tr("错误"), tr("参数%1未被设备确认：%2").arg(key, reason));
    });
    // Looked up once: a vision window registered after this page is built would not be connected.
    if (auto *vision = static_cast<MainWindow *>(ServiceManage::Get(QStringLiteral("MainWindow"))))
        connect(vision, &MainWindow::SendWriteCPSignal, this, &AreaMirrorCorrect::onReceiveWirteCP);
}

void AreaMirrorCorrect::writeCameraParams(const QStringList &before)
{
    // A missing "fm" entry converts to 0, which selects the first lens.
    const int lens = CommonApi::GlobaDevStatus.value(QStringLiteral("fm")).toInt();
    qDebug() << "DeviceInfo.cpp/AreaMirrorCorrect.cpp" << (lens == 0 ? "当前是场镜1" : "当前是场镜2");
    QStringList lines = CorrectParamExchange::commandLines(
        CorrectParamExchange::loadCorrectParameters(markConfigPath(QStringLiteral("VisionSeting.ini")), lens));
    lines += CorrectParamExchange::commandLines(CorrectParamExchange::loadCameraParameters(
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
            + QStringLiteral("/USB_camera_info/camera_params.yml"),
        lens));
    // The count marks where the parameters begin: with the single line "$VO=0\n" in `before` it is
    // 1, so index 0 is the extra command and index 1 the first parameter.
    m_queue->start(before + lines, int(before.size()));
}

void AreaMirrorCorrect::onReceiveWirteCP()
{
    auto *net = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    // Checked before anything is queued; the null test must come first because the second test
    // calls through the pointer.
    if (!net || !net->isConnectedTelnet()) {
        QMessageBox::critical(this, tr("错误"), tr("设备连接已断开，矫正参数保存失败，确认设备已连接再进行矫正!"));
        return;
    }
    qDebug() << "DeviceInfo.cpp/AreaMirrorCorrect.cpp" << "接收矫正完成信号，将蓝光移回中间";
    // In the queue: sent beside it, its "ok" would be taken for the first parameter's.
    writeCameraParams(QStringList{QStringLiteral("$VO=0\n")});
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
