// Replies of the command channel: status and interrupt lines, device information, parameter dumps.
#include "CommonPropertyBar/ConnectDevicesWidget.h"
#include "CommonPropertyBar/MarkModes.h"

#include "CommonApi.h"
#include "Device/ComNetwork.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "Globals.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "DeviceInfo/AreaMirrorCorrect.h"
#include "DeviceInfo/PluseFrequencyMap.h"
#include "DeviceInfo/PowerMapping.h"
#include "TopCommonWindows/SystemSettingWidget.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTimer>

#define CDW_LOG QMessageLogger("CommonPropertyBar.cpp/ConnectDevicesWidgetReplies.cpp", __LINE__, Q_FUNC_INFO)

namespace {
const QString StatusKey = QStringLiteral("status");

bool batchMode()
{
    return MarkModes::is(MarkModes::Batch);
}

QString jsonText(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

// Reply text without a line end yet is kept by the link; the login refusal names itself this way.
bool isLoginRefusal(const QString &text)
{
    return text.contains(QLatin1String("error:login"));
}
}

MarkTipDialog *ConnectDevicesWidget::tipDialog() const
{
    return m_tipDialog ? m_tipDialog : static_cast<MarkTipDialog *>(ServiceManage::Get(QStringLiteral("MarkTipDialog")));
}

void ConnectDevicesWidget::onReadTelnet(const QString &text)
{
    QElapsedTimer clock;
    clock.start();
    CDW_LOG.debug() << "connect打印收到的telnet recv : " << text.left(200) << "(" << text.size() << "chars)";
    if (text.size() < 5)
        return;
    if (stl3DMode || stlRelief) {
        CDW_LOG.debug() << "3D内雕或3D浮雕正在发送数据，禁止定时器触发，当前不会根据激光器状态关闭激光器";
        return;
    }
    if (m_comNetwork && (m_comNetwork->isConnectedTelnet() || m_comNetwork->isConnected()))
        processTelnetString(text);

    const QString body = text.left(text.size() - 5);
    if (text.contains(QLatin1String("Finish"))) {
        if (autoUpdate && !m_finishRefreshed) {
            if (m_gravcore)
                m_gravcore->updateAllItems();
            m_finishRefreshed = true;
        }
        if (m_clockTimer && !batchMode()) {
            if (m_clockTimer->isActive()) {
                CDW_LOG.debug() << "收到readTelnet信号，且回复带有Finish,停止计时器计时";
                m_clockTimer->stop();
            }
            // The job is over: its time stays as shown.
            if (m_elapsed.isValid()) {
                m_elapsedSeconds += m_elapsed.elapsed() / 1000.0;
                m_elapsed.invalidate();
            }
            m_timing = false;
        }
        if (!batchMode() && m_closeTipTimer)
            m_closeTipTimer->start(1000);
    }

    emit sendeFocusMode();
    emit sendupdatethcikness();
    SaveSceneSize();

    parseDeviceInfo(body);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || doc.isNull())
        handleDump(body);
    else if (doc.isObject())
        handleDeviceInfoObject(doc.object());
    if (clock.elapsed() > 50)
        CDW_LOG.warning() << "reply handling took" << clock.elapsed() << "ms";
}

void ConnectDevicesWidget::processTelnetString(const QString &text)
{
    const QStringList pieces = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &raw : pieces) {
        const QString line = raw.trimmed();
        if (line.isEmpty()) {
            CDW_LOG.debug() << "line为空";
            continue;
        }
        if (!line.startsWith(QLatin1Char('<')) || !line.endsWith(QLatin1Char('>')))
            continue;
        const QStringList fields = line.mid(1, line.size() - 2).split(QLatin1Char('|'));
        const QString state = fields.value(0).trimmed();
        if (state.startsWith(QLatin1String("IRQ:"), Qt::CaseInsensitive))
            continue;
        if (!state.isEmpty()) {
            CDW_LOG.debug() << "更新运行状态:" << state;
            CommonApi::GlobaDevStatus[StatusKey] = state;
        }
        for (const QString &field : fields) {
            if (field.startsWith(QLatin1String("WPos:"))) {
                const QStringList parts = field.mid(5).split(QLatin1Char(','));
                bool ok = false;
                const double z = parts.size() >= 3 ? parts.at(2).trimmed().toDouble(&ok) : 0.0;
                if (ok && qIsFinite(z)) {
                    CommonApi::GlobaDevStatus[QStringLiteral("thickness")] = z;
                    CommonApi::GlobaDevParam[QStringLiteral("$M206")] = z;
                }
            } else if (field.startsWith(QLatin1String("FM:"))) {
                if (!modelHas("KQ-D"))
                    continue;
                if (field.mid(3) != QLatin1String("0")) {
                    CommonApi::GlobaDevParam[QStringLiteral("$130")] = CommonApi::GlobaDevParam.value(QStringLiteral("$FM11"));
                    CommonApi::GlobaDevParam[QStringLiteral("$HW05")] = 1;
                } else {
                    CommonApi::GlobaDevParam[QStringLiteral("$130")] = CommonApi::GlobaDevParam.value(QStringLiteral("$FM01"));
                    CommonApi::GlobaDevParam[QStringLiteral("$HW05")] = 0;
                }
            } else if (field.startsWith(QLatin1String("Er:"))) {
                CommonApi::GlobaDevStatus[QStringLiteral("errorCode")] = field.mid(3).trimmed();
            }
        }
    }
    if (m_gravcore)
        m_gravcore->setGlobaDevParam(CommonApi::GlobaDevParam);
    m_statusMap[StatusKey] = CommonApi::GlobaDevStatus.value(StatusKey).toString();
    if (m_comNetwork && (m_comNetwork->isConnectedTelnet() || m_comNetwork->isConnected()))
        updateStatus();
    handleInterrupts(text);
}

void ConnectDevicesWidget::handleInterrupts(const QString &text)
{
    if (text.contains(QLatin1String("IRQ:1")))
        return;
    const QString status = CommonApi::GlobaDevStatus.value(StatusKey).toString();
    const bool staticBoard = modelHas("KQ-L");
    if (text.contains(QLatin1String("<IRQ:2>"))) {
        if (status == QLatin1String("Alarm") || status == QLatin1String("Run"))
            return;
        if (staticBoard) {
            if (m_irqLock)
                CDW_LOG.debug() << "[IRQ:2] 抢占：取消之前的中断处理，转为打标";
            m_irqLock = true;
            m_pendingRequest = 2;
            CDW_LOG.debug() << "[IRQ:2] 锁定中断处理，等待 genMDataFinish...";
        }
        CDW_LOG.debug() << "中断信号：准备开始加工";
        if (PreviewBatchMark) {
            StartWorkBatchMark = true;
            return;
        }
        if (staticBoard && m_comNetwork) {
            m_comNetwork->StopSendData();
            m_comNetwork->sendTelnet(QByteArray(1, char(0x18)));
            CDW_LOG.debug() << "停止加工";
            stlRelief = false;
            stl3DMode = false;
        }
        m_pendingRequest = 2;
        queueInterrupt(2);
    }
    if (text.contains(QLatin1String("<IRQ:4>"))) {
        if (status == QLatin1String("Alarm") || status == QLatin1String("Run") || status == QLatin1String("Frame"))
            return;
        if (staticBoard) {
            if (m_irqLock)
                CDW_LOG.debug() << "[IRQ:4] 抢占：取消之前的中断处理，转为预览";
            m_irqLock = true;
            m_pendingRequest = 1;
            CDW_LOG.debug() << "[IRQ:4] 锁定中断处理，等待 genPDataFinish...";
        }
        CDW_LOG.debug() << "收到响应中断信号";
        m_pendingRequest = 1;
        queueInterrupt(4);
    }
    closeTipOnReply();
}

void ConnectDevicesWidget::queueInterrupt(int irq)
{
    if (m_interruptRunning) {
        CDW_LOG.debug() << "[IRQ:" << irq << "] 上一个中断仍在处理，忽略";
        return;
    }
    if (m_queuedInterrupts.contains(irq))
        return;
    if (m_queuedInterrupts.isEmpty())
        QTimer::singleShot(0, this, &ConnectDevicesWidget::startQueuedInterrupt);
    m_queuedInterrupts.append(irq);
}

void ConnectDevicesWidget::startQueuedInterrupt()
{
    const QList<int> irqs = std::exchange(m_queuedInterrupts, {});
    m_interruptRunning = true;
    for (const int irq : irqs) {
        if (irq == 2)
            emit sendMWorkInterrupt();
        else if (irq == 4)
            emit sendMPreviewInterrupt();
    }
    m_interruptRunning = false;
}

void ConnectDevicesWidget::closeTipOnReply()
{
    MarkTipDialog *dialog = tipDialog();
    const QString status = CommonApi::GlobaDevStatus.value(StatusKey).toString();
    if (staticPreview || continuousMarking) {
        CDW_LOG.debug() << "staticPreview静态预览：" << staticPreview << "continuousMarking连续标刻：" << continuousMarking;
        if (!isHidden() && (status == QLatin1String("Alarm") || status == QLatin1String("Idle"))) {
            CDW_LOG.debug() << "静态板卡：激光器为报警状态，关闭窗口";
            if (dialog)
                dialog->CloseDialog();
        } else {
            CDW_LOG.debug() << "静态预览不关闭提示窗口,连续标刻模式不关闭提示窗口";
        }
    } else if (!batchMode()) {
        CDW_LOG.debug() << "收到板卡回复，判断激光器当前状态是否关闭提示窗口";
        if (dialog)
            dialog->CloseDialog();
    } else if (PreviewBatchMark) {
        CDW_LOG.debug() << "批量标刻模式下红光预览模式，判断是否关闭提示窗口";
        if (dialog)
            dialog->CloseDialog();
    }
}

bool ConnectDevicesWidget::deviceInfoFromObject(const QJsonObject &object, dev_info &info)
{
    info = dev_info();
    info.id = jsonText(object, "ID");
    if (object.value(QLatin1String("Model")).isString())
        info.model = jsonText(object, "Model");
    info.ip = QHostAddress(jsonText(object, "IP"));
    info.mac = jsonText(object, "MAC");
    info.sn = jsonText(object, "SN");
    info.hwVer = jsonText(object, "HW Ver");
    info.swVer = jsonText(object, "SW Ver");
    info.kernel = jsonText(object, "Kernel");
    info.firmware = jsonText(object, "Firmware");
    info.wifi = jsonText(object, "WiFi");
    info.devModel = jsonText(object, "DevModel");
    return !info.sn.isEmpty() && !info.ip.isNull();
}

void ConnectDevicesWidget::parseDeviceInfo(const QString &body)
{
    CDW_LOG.debug() << "收到原始回复:" << body.left(200);
    const qsizetype open = body.indexOf(QLatin1Char('{'));
    const qsizetype close = body.lastIndexOf(QLatin1Char('}'));
    if (open < 0 || close < 0 || open >= close)
        return;
    const QString json = body.mid(open, close - open + 1);
    CDW_LOG.debug() << "提取的JSON:" << json.left(400);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        CDW_LOG.debug() << "JSON解析错误:" << error.errorString() << "错误位置:" << error.offset;
        return;
    }
    if (!doc.isObject()) {
        CDW_LOG.debug() << "错误：JSON不是对象类型";
        return;
    }
    dev_info info;
    if (!deviceInfoFromObject(doc.object(), info))
        CDW_LOG.debug() << "警告：关键字段缺失";
    CommonApi::GlobalDevInfo = info;
    CDW_LOG.debug() << "设备信息获取成功";
}

void ConnectDevicesWidget::handleDeviceInfoObject(const QJsonObject &object)
{
    CDW_LOG.debug() << "json数据不为空";
    dev_info info;
    deviceInfoFromObject(object, info);
    CommonApi::GlobalDevInfo = info;
    CDW_LOG.debug() << "保存全局设备信息";
    if (m_comNetwork)
        m_comNetwork->sendTelnet(QByteArrayLiteral("$$A\n"));
}

QMap<QString, QVariant> ConnectDevicesWidget::parseDump(const QString &body)
{
    QMap<QString, QVariant> params;
    const QStringList lines = body.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QStringList parts = line.split(QLatin1Char('='));
        if (parts.size() != 2)
            continue;
        params.insert(parts.at(0), parts.at(1));
        if (params.size() > MaxDumpKeys)
            break;
    }
    return params;
}

void ConnectDevicesWidget::sendLogin()
{
    if (!m_gravcore || !m_comNetwork)
        return;
    const QByteArray login = m_gravcore->grblLogin(CommonApi::GlobalDevInfo.id);
    if (login.isEmpty())
        return;
    CDW_LOG.debug() << "$LI";  // the line itself is a credential
    m_comNetwork->sendTelnet(login);
}

void ConnectDevicesWidget::handleDump(const QString &body)
{
    // Answering a refused login with the same line would loop for as long as the link lasts.
    if (isLoginRefusal(body)) {
        if (!m_loginRefused)
            CDW_LOG.warning() << "the board refused the login line";
        m_loginRefused = true;
    } else {
        sendLogin();
    }
    const QMap<QString, QVariant> params = parseDump(body);
    if (params.size() <= 9)
        return;
    if (params.size() > MaxDumpKeys) {
        CDW_LOG.warning() << "parameter dump refused: more than" << MaxDumpKeys << "keys";
        return;
    }
    if (params.size() < 60 && body.contains(QLatin1String("$IPF"))) {
        CDW_LOG.debug() << "检测到增量参数更新 (数量:" << params.size() << ")，合并到全局参数。";
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            CommonApi::GlobaDevParam.insert(it.key(), it.value());
        emit updatePortParams();
        return;
    }
    replaceDump(params);
}

void ConnectDevicesWidget::replaceDump(const QMap<QString, QVariant> &params)
{
    CDW_LOG.debug() << "获取新的设备全局参数";
    CommonApi::GlobaDevParam = params;
    CDW_LOG.debug() << "参数个数" << params.size();
    // Every key of an ordinary dump is logged; a huge one would hold the GUI thread in the log.
    constexpr int LoggedKeys = 500;
    int logged = 0;
    for (auto it = params.cbegin(); it != params.cend() && logged++ < LoggedKeys; ++it)
        CDW_LOG.debug() << it.key() << it.value().toString();

    if (m_comNetwork)
        m_comNetwork->useTimeOut(!modelHas("KQ-L"));
    if (m_gravcore)
        m_gravcore->setGlobaDevParam(params);
    SaveGlobaDevParam(params);
    if (m_comNetwork) {
        m_comNetwork->sendTelnet(QByteArrayLiteral("?\n"));
        m_comNetwork->sendTelnet(QByteArrayLiteral("$$H\n"));
    }

    CDW_LOG.debug() << "更新场镜参数";
    const int fm = params.value(QStringLiteral("$HW05")).toInt();
    CommonApi::GlobaDevStatus[QStringLiteral("fm")] = fm;
    {
        AreaMirrorCorrect correct(fm, nullptr);
        correct.readAllCorrectParams();
    }
    if (auto *power = static_cast<PowerMapping *>(ServiceManage::Get(QStringLiteral("PowerMapping"))))
        power->readAllSourceMap();
    CDW_LOG.debug() << "读取脉宽映射表参数";
    if (auto *pulse = static_cast<PluseFrequencyMap *>(ServiceManage::Get(QStringLiteral("PluseFrequencyMap"))))
        pulse->readAllSourceMap();
    if (auto *system = static_cast<SystemSettingWidget *>(ServiceManage::Get(QStringLiteral("SystemSettingWidget")))) {
        if (modelHas("KQ-D"))
            system->HideMode(true);
        else if (modelHas("KQ-L"))
            system->HideMode(false);
    }

    emit sendUpdateDrawToolBar();
    emit sendUpdateMarkSettingWidget();
    emit updateCameraParams();
    updateMarkSourceLight();
    CDW_LOG.debug() << "收到回复更新光源显示";
    CDW_LOG.debug() << "当前高度:" << params.value(QStringLiteral("$M206")).toDouble();
    emit updateStepDistance(fm != 0 ? params.value(QStringLiteral("$VC116")).toDouble()
                                    : params.value(QStringLiteral("$VC016")).toDouble());

    if (m_methodCombo->currentIndex() == 0 && m_comNetwork && m_comNetwork->isConnected()) {
        setLine(tr("USB连接成功"));
        const dev_info &info = CommonApi::GlobalDevInfo;
        QString tail;
        if (!info.mac.isEmpty())
            tail = QString(info.mac).remove(QLatin1Char(':')).right(6);
        else if (!info.sn.isEmpty())
            tail = info.sn.right(6);
        else
            tail = QStringLiteral("000000");
        const QSignalBlocker block(m_devicesCombo);
        m_devicesCombo->clear();
        m_devicesCombo->addItem(QStringLiteral("%1_%2").arg(info.devModel, tail));
    }
}
