// Sending the facade's finished mark and preview jobs, retries while the link comes back, link loss.
#include "CommonPropertyBar/ConnectDevicesWidget.h"

#include "CommonApi.h"
#include "Device/ComNetwork.h"
#include "Device/FileTransfer.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "Globals.h"
#include "Gravcore.h"
#include "ServiceManage.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <limits>

#define CDW_LOG QMessageLogger("CommonPropertyBar.cpp/ConnectDevicesWidgetJobs.cpp", __LINE__, Q_FUNC_INFO)

namespace {
constexpr int TailSize = 8;
constexpr qsizetype PreviewKeepSize = 0xEFFF;
constexpr qsizetype PreviewTargetSize = 0xA00001;
constexpr int ContinuousPasses = 999;

int passCount()
{
    return continuousMarking ? ContinuousPasses : MarkTimes;
}

// Tick counters of the three retry kinds, shared by all timers of a kind.
int s_retryTicks[3] = {0, 0, 0};
}

QByteArray ConnectDevicesWidget::MarkDataByteConcate()
{
    if (m_markData.size() <= TailSize)
        return m_markData;
    const QByteArray body = m_markData.left(m_markData.size() - TailSize);
    const QByteArray tail = m_markData.right(TailSize);
    const int n = passCount();
    QByteArray result;
    if (n > 0)
        result = body.repeated(n);
    result.append(tail);
    CDW_LOG.debug() << "多次打标数据拼接完成：次数=" << MarkTimes << "，单次数据大小=" << body.size()
                    << "，总数据大小=" << result.size();
    return result;
}

QByteArray ConnectDevicesWidget::PreviewDataByteConcate()
{
    // A body of nothing could never reach the target size.
    if (m_previewData.size() > PreviewKeepSize || m_previewData.size() <= TailSize)
        return m_previewData;
    const QByteArray body = m_previewData.left(m_previewData.size() - TailSize);
    const qsizetype copies = (PreviewTargetSize + body.size() - 1) / body.size();
    QByteArray result = body.repeated(copies);
    result.append(m_previewData.right(TailSize));
    return result;
}

bool ConnectDevicesWidget::transferBusy()
{
    if (!m_comNetwork || !m_comNetwork->transfer() || m_comNetwork->transfer()->isIdle())
        return false;
    // Not a lost link: the earlier job is still being sent.
    CDW_LOG.warning() << "send refused: an earlier transfer is still running";
    setLine(tr("上一次数据仍在发送，请稍后再试"));
    return true;
}

void ConnectDevicesWidget::onGenerationFailed(const QString &reason)
{
    if (modelHas("KQ-L"))
        m_irqLock = false;
    CDW_LOG.warning() << "generation failed:" << reason;
    // Also for the jobs no panel waits on (the board's keys, the calibration marks): the operator
    // learns why nothing was sent.
    if (!reason.isEmpty())
        showRefusal(reason);
}

void ConnectDevicesWidget::onMarkDataFinish()
{
    if (stl3DMode || stlRelief) {
        CDW_LOG.debug() << "3D内雕与3D浮雕单独处理";
        return;
    }
    const bool staticBoard = modelHas("KQ-L");
    if (staticBoard) {
        m_irqLock = false;
        CDW_LOG.debug() << "[genMDataFinish] 激光数据处理完成，解除中断锁定";
        if (m_pendingRequest != 2) {
            CDW_LOG.debug() << "[genMDataFinish] 打标数据生成完成，但最新请求不是打标（可能已被预览/F1抢占），忽略本次数据";
            return;
        }
        m_pendingRequest = 0;
    }
    CDW_LOG.debug() << "connectDevices生成激光数据";
    m_markData = m_gravcore ? m_gravcore->markResult : QByteArray();
    if (!m_comNetwork)
        return;

    if (!m_comNetwork->canReconnect()) {
        // Sent now or not at all: there is no link to wait for.
        CDW_LOG.debug() << "发送串口数据";
        if (transferBusy())
            return;
        if (const SendResult sent = sendMarkNow(); sent != SendResult::Sent) {
            CDW_LOG.debug() << "串口数据发送失败！";
            reportUnsentMark(sent);
            return;
        }
        if (staticBoard) {
            CDW_LOG.debug() << "静态板卡：数据生成完毕";
            emit sendMDataTip();
        } else {
            CDW_LOG.debug() << "DIY板卡：数据发送成功完毕";
            m_finishRefreshed = false;
        }
        emit sendProgressDialogSignal(tr("发送激光数据"));
        return;
    }

    if (!m_comNetwork->isConnected() && m_methodCombo->currentIndex() == 1) {
        setLine(tr("正在连接网络 请稍等..."));
        m_comNetwork->reconnect();
        startRetry(RetryKind::Mark);
        return;
    }
    if (transferBusy())
        return;
    if (const SendResult sent = sendMarkNow(); sent == SendResult::Sent) {
        m_finishRefreshed = false;
        emit sendProgressDialogSignal(tr("发送激光数据"));
    } else {
        reportUnsentMark(sent);
    }
}

void ConnectDevicesWidget::reportUnsentMark(SendResult result)
{
    if (result == SendResult::Refused)
        return;
    if (!m_comNetwork->canReconnect())
        emit m_comNetwork->sendOpenFail();
    else
        emit m_comNetwork->tcpError();
    emit sendProgressDialogSignal(tr("数据发送失败"));
}

ConnectDevicesWidget::SendResult ConnectDevicesWidget::sendMarkNow()
{
    const auto sent = [](bool written) { return written ? SendResult::Sent : SendResult::LinkFailed; };
    if (modelHas("KQ-L")) {
        m_finishRefreshed = false;
        if (!m_comNetwork->sendsEveryPass())
            return sent(m_comNetwork->writeLaserBytes(FilePacketType::MarkStatic, m_markData));
        CDW_LOG.debug() << "静态板卡准备发送激光数据" << m_markData.size() << "bytes";
        if (m_markData.size() <= TailSize)
            return sent(m_comNetwork->writeLaserBytes(FilePacketType::MarkStatic, m_markData));
        const QByteArray body = m_markData.left(m_markData.size() - TailSize);
        const int n = std::max(passCount(), 0);
        if (const QString why = Gravcore::passRefusal(n); !why.isEmpty()) {
            CDW_LOG.warning() << "repeated job refused:" << why;
            showRefusal(why);
            emit sendProgressDialogSignal(why);
            return SendResult::Refused;
        }
        const quint64 total = quint64(body.size()) * quint64(n) + TailSize;
        if (total > std::numeric_limits<uint32_t>::max()) {
            CDW_LOG.warning() << "repeated job of" << total << "bytes refused: the frame total is 32 bits";
            const QString why = tr("数据过大，请减少标刻次数");
            showRefusal(why);
            emit sendProgressDialogSignal(why);
            return SendResult::Refused;
        }
        CDW_LOG.debug() << "多次打标数据拼接完成：次数=" << MarkTimes << "，单次数据大小=" << body.size()
                        << "，总数据大小=" << total;
        return sent(m_comNetwork->writeLaserBytesRepeated(FilePacketType::MarkStatic, body, n,
                                                          m_markData.right(TailSize)));
    }
    if (modelHas("KQ-D")) {
        CDW_LOG.debug() << "m_markData大小:" << m_markData.size();
        return sent(m_comNetwork->writeLaserBytes(FilePacketType::MarkDiy, m_markData));
    }
    return SendResult::LinkFailed;
}

void ConnectDevicesWidget::onPreviewDataFinish()
{
    const bool staticBoard = modelHas("KQ-L");
    if (staticBoard) {
        m_irqLock = false;
        CDW_LOG.debug() << "[genPDataFinish] 红光数据处理完成，解除中断锁定";
        if (m_pendingRequest != 1) {
            CDW_LOG.debug() << "[genPDataFinish] 预览数据生成完成，但最新请求不是预览（可能已被打标/F2抢占），忽略本次数据";
            return;
        }
        m_pendingRequest = 0;
    }
    m_previewData = m_gravcore ? m_gravcore->previewResult : QByteArray();
    if (m_gravcore) {
        const double estimate = m_gravcore->getMarkEVTime();
        CDW_LOG.debug() << "获取预估时间：" << estimate;
        if (MarkTipDialog *dialog = tipDialog())
            dialog->setEstimateTime(estimate);
    }
    if (!m_comNetwork)
        return;

    if (!m_comNetwork->canReconnect()) {
        CDW_LOG.debug() << "发送USB数据";
        if (transferBusy())
            return;
        if (staticBoard)
            CDW_LOG.debug() << "静态板卡准备发送红光数据";
        if (!sendPreviewNow()) {
            CDW_LOG.debug() << "发送数据失败";
            emit m_comNetwork->sendOpenFail();
            return;
        }
        if (staticBoard)
            emit sendMPreviewTip();
        CDW_LOG.debug() << "发送红光数据二进制包";
        return;
    }
    if (!m_comNetwork->isConnected()) {
        setLine(tr("正在连接网络 请稍等..."));
        m_comNetwork->reconnect();
        startRetry(RetryKind::Preview);
        return;
    }
    if (transferBusy())
        return;
    if (!sendPreviewNow()) {
        emit m_comNetwork->tcpError();
        return;
    }
    CDW_LOG.debug() << "112233发送红光数据二进制包";
}

bool ConnectDevicesWidget::sendPreviewNow()
{
    if (modelHas("KQ-L"))
        return m_comNetwork->writeLaserBytes(FilePacketType::PreviewStatic, PreviewDataByteConcate());
    if (modelHas("KQ-D"))
        return m_comNetwork->writeLaserBytes(FilePacketType::PreviewDiy, m_previewData);
    return false;
}

void ConnectDevicesWidget::startRetry(RetryKind kind)
{
    auto *timer = new QTimer(this);
    timer->setInterval(1000);
    connect(timer, &QTimer::timeout, this, [this, timer, kind] { retryTick(timer, kind); });
    timer->start();
}

void ConnectDevicesWidget::retryTick(QTimer *timer, RetryKind kind)
{
    int &ticks = s_retryTicks[int(kind)];
    if (kind == RetryKind::Preview)
        CDW_LOG.debug() << "error错误次数" << ticks;
    if (m_comNetwork && m_comNetwork->isConnected()) {
        ticks = 0;
        timer->stop();
        timer->deleteLater();
        switch (kind) {
        case RetryKind::Mark:
            if (transferBusy())
                return;
            if (const SendResult sent = sendMarkNow(); sent == SendResult::Sent) {
                emit sendProgressDialogSignal(tr("发送激光数据"));
                m_finishRefreshed = false;
            } else {
                reportUnsentMark(sent);
            }
            break;
        case RetryKind::Preview:
            if (transferBusy())
                return;
            if (sendPreviewNow())
                CDW_LOG.debug() << "发送红光数据二进制包";
            else
                emit m_comNetwork->tcpError();
            break;
        case RetryKind::Check:
            CDW_LOG.debug() << "设备连接成功";
            break;
        }
        return;
    }
    if (++ticks >= 4) {
        ticks = 0;
        timer->stop();
        timer->deleteLater();
        setLine(tr("网络重连，请重试"));
    }
}

void ConnectDevicesWidget::onTcpError()
{
    if (m_methodCombo->currentIndex() == 1)
        setLine(tr("网络已断开，请重新连接"));
    closeTipIfRunning(QStringLiteral("tcp错误发生，当前激光器状态是运行状态，关闭标刻提示框"));
}

void ConnectDevicesWidget::onSerialError()
{
    setLine(tr("USB连接已断开，请重新连接"));
    closeTipIfRunning(QStringLiteral("串口发生错误，当前激光器状态是运行状态，关闭标刻提示框"));
    onLinkDown();
}

void ConnectDevicesWidget::closeTipIfRunning(const QString &logLine)
{
    if (CommonApi::GlobaDevStatus.value(QStringLiteral("status")).toString() != QLatin1String("Run"))
        return;
    CDW_LOG.debug() << logLine;
    if (MarkTipDialog *dialog = tipDialog())
        dialog->HardCloseDialog();
    showLinkLostBox();
}

void ConnectDevicesWidget::showLinkLostBox()
{
    if (m_disconnectBoxShown)
        return;
    m_disconnectBoxShown = true;
    auto *box = new QMessageBox(QMessageBox::Information, tr("提示"), tr("设备连接已断开，如需停止加工请按急停键"),
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("linkLostBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setMinimumSize(300, 100);
    box->setFont(QFont(QStringLiteral("Microsoft YaHei UI"), 10));
    if (QAbstractButton *ok = box->button(QMessageBox::Ok)) {
        ok->setText(tr("确定"));
        ok->setMinimumSize(40, 25);
        ok->setStyleSheet(QStringLiteral("QPushButton {background-color: #158cc5;color: white;border-radius: 4px;}"
                                         "QPushButton:hover{background-color: #02b5ec;}"));
    }
    box->setModal(true);
    connect(box, &QMessageBox::finished, this, [this] { m_disconnectBoxShown = false; });
    // Shown without a nested event loop: the link-loss handler returns to the event loop at once.
    box->open();
}
