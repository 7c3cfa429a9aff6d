// The mark panel's camera console: opening and closing the vision window's camera, one camera frame
// as canvas background, the template and the batch fill, each camera look preceded by moving the
// blue pointer light away.
#include "CommonPropertyBar/MarkSettingsWidget.h"

#include "CameraDevices.h"
#include "ConfigSettings.h"
#include "Device/ComNetwork.h"
#include "Globals.h"
#include "Gravcore.h"
#include "DeviceInfo/VisionConfig.h"
#include "ServiceManage.h"
#include "window/MainWindow.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>

// A macro rather than a function, so that __LINE__ and Q_FUNC_INFO expand at the call. The file
// name is a fixed text, so records from here carry that name whatever this source file is called.
#define MSW_LOG QMessageLogger("CommonPropertyBar.cpp/MarkSettingsWidget.cpp", __LINE__, Q_FUNC_INFO)

namespace {
constexpr int kFrameDelayMs = 800;
constexpr int kBulkDelayMs = 500;
// The newline is part of the command, and sendLightAway appends the same bytes to its log text.
const QByteArray kLightAway = QByteArrayLiteral("$VO=1\n");

} // namespace

// A new QImage holds undefined pixels, so the fill is what makes it a valid white picture.
QImage MarkSettingsWidget::blankBackground()
{
    QImage blank(800, 600, QImage::Format_ARGB32);
    blank.fill(Qt::white);
    return blank;
}

// The cast has no run-time check: whatever is registered under this name must be a MainWindow.
// Callers test the result for null.
MainWindow *MarkSettingsWidget::visionWindow() const
{
    auto *window = static_cast<MainWindow *>(ServiceManage::Get(QStringLiteral("MainWindow")));
    if (!window)
        MSW_LOG.debug() << "视觉窗口未注册";
    return window;
}

// False both when no link is registered and when one is registered but not connected.
bool MarkSettingsWidget::commandLinkUp() const
{
    const auto *link = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    return link && link->isConnectedTelnet();
}

// With the link down nothing is sent or logged and the caller just goes on. The reason must be
// UTF-8, as it is decoded with fromUtf8.
void MarkSettingsWidget::sendLightAway(const char *reason)
{
    auto *link = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    if (!link || !link->isConnectedTelnet())
        return;
    link->sendTelnet(kLightAway);
    MSW_LOG.debug().noquote() << QString::fromUtf8(reason) + QString::fromUtf8(kLightAway);
}

void MarkSettingsWidget::setBlankBackground()
{
    if (!m_lib)
        return;
    m_lib->setSceneBackground(blankBackground(), 1.0);
    m_lib->setCrosshair(CrossLine);
    m_lib->setGrid(Grid);
}

void MarkSettingsWidget::showCameraFrame(const QImage &frame)
{
    if (ui->checkBox_CancelBackgroundImage->isChecked()) {
        setBlankBackground();
        return;
    }
    if (m_lib)
        m_lib->setSceneCameraBackground(frame, 1.0);
}

// The two buttons are kept opposite to each other; on_CaputrueBtn_clicked relies on this when it
// reads the connection from the open button.
void MarkSettingsWidget::updateCameraStatus(bool connected)
{
    ui->openCameraBtn->setEnabled(!connected);
    ui->closeCameraBtn->setEnabled(connected);
    if (!connected)
        setBlankBackground();
}

void MarkSettingsWidget::on_openCameraBtn_clicked()
{
    VisionConfig::getPreferredCameraId();
    // The window is looked up when the callback runs, not at the click, so no pointer is held in
    // between.
    VisionConfig::ensureMacCameraPermission(this, [this] {
        if (MainWindow *window = visionWindow())
            window->OpenCamera();
    });
}

void MarkSettingsWidget::on_closeCameraBtn_clicked()
{
    // The background stays until the vision window reports the camera gone.
    if (MainWindow *window = visionWindow())
        window->CloseCamera();
    if (m_lib) {
        m_lib->setCrosshair(CrossLine);
        m_lib->setGrid(Grid);
    }
}

void MarkSettingsWidget::on_checkBox_CancelBackgroundImage_stateChanged(int state)
{
    if (state == Qt::Checked) {
        if (m_lib)
            m_lib->setSceneBackground(blankBackground(), 1.0);
        // Slots connected directly run here, before the crosshair and grid are set again below.
        emit SendCloseBackgroudImg(true);
        if (m_lib) {
            m_lib->setCrosshair(CrossLine);
            m_lib->setGrid(Grid);
        }
        return;
    }
    // The camera picture comes back with the next frame taken.
    emit SendCloseBackgroudImg(false);
}

void MarkSettingsWidget::on_CaputrueBtn_clicked()
{
    // The open button is disabled exactly while the camera is connected.
    if (!ui->openCameraBtn->isEnabled())
        sendLightAway("刷新图像，移走蓝光send cmd : ");
    // Disabled before the wait starts, so a second click cannot queue another frame.
    ui->CaputrueBtn->setEnabled(false);
    // The window may be destroyed during the 800 ms; the QPointer then reads null. With the panel
    // as context object, the timer's call is dropped if the panel goes first.
    const QPointer<MainWindow> window = visionWindow();
    QTimer::singleShot(kFrameDelayMs, this, [this, window] {
        QImage frame;
        if (window) {
            frame = window->ReturnOneImg();
        } else {
            // Nobody is left to report the frame served: the button comes back here.
            MSW_LOG.debug() << "刷新图像：视觉窗口不可用";
            ui->CaputrueBtn->setEnabled(true);
        }
        showCameraFrame(frame);
    });
}

void MarkSettingsWidget::on_EditModelBtn_clicked()
{
    MainWindow *window = visionWindow();
    if (window && window->isMinimized())
        window->showNormal();
    // Sent before the null test, so the light moves away even when there is no window to show.
    sendLightAway("设置模版按钮，移走蓝光send cmd : ");
    if (!window)
        return;
    window->show();
    window->SetTemplateMat();
}

void MarkSettingsWidget::on_BulkPaddingBtn_clicked()
{
    // Unlike the refresh and template buttons, the batch fill does not start at all without the
    // command link.
    if (!commandLinkUp()) {
        QMessageBox::information(this, tr("提示"), tr("激光器未连接，请检查后重试!"), QMessageBox::Ok);
        return;
    }
    sendLightAway("平面批量填充，移走蓝光send cmd : ");
    QTimer::singleShot(kBulkDelayMs, this, [this] {
        if (MainWindow *window = visionWindow())
            window->BulkPadding();
    });
}
