#include "CommonPropertyBar/ConnectDevicesWidget.h"

#include "CommonApi.h"
#include "ConfigSettings.h"
#include "Device/ComNetwork.h"
#include "Globals.h"
#include "Gravcore.h"
#include "PowerEventMonitor.h"
#include "ScreenScaleManager.h"
#include "ServiceManage.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#define CDW_LOG QMessageLogger("CommonPropertyBar.cpp/ConnectDevicesWidget.cpp", __LINE__, Q_FUNC_INFO)

namespace {
const QString SystemGroup = QStringLiteral("System");
const QString NetWorkGroup = QStringLiteral("NetWork");
}

ConnectDevicesWidget::ConnectDevicesWidget(QWidget *parent)
    : QWidget(parent)
{
    qRegisterMetaType<DeviceInfo>("DeviceInfo");
    buildForm();

    m_gravcore = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    m_config = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")));
    m_comNetwork = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));

    m_checkTimer = new QTimer(this);
    m_checkTimer->setInterval(100);
    m_searchTimer = new QTimer(this);
    m_searchTimer->setSingleShot(true);
    m_searchTimer->setInterval(SearchWindowMs);
    connect(m_searchTimer, &QTimer::timeout, this, &ConnectDevicesWidget::onSearchEnded);

    InitSystemSetting();
    ReadSuccessedIp();
    // The board of the last session is connected again when it answers the start-up search.
    m_autoConnectPending = connectMode == 1 && !m_lastIp.isNull() && !m_lastMac.isEmpty();
    if (connectMode == 1 && m_comNetwork)
        startSearch();

    initializeTimer();
    initPowerEventHandling();
    updateAdaptiveStyle();

    connect(m_checkTimer, &QTimer::timeout, this, &ConnectDevicesWidget::checkConnection);
    if (m_comNetwork) {
        connect(m_comNetwork, &ComNetwork::foundDevices, this, &ConnectDevicesWidget::onFoundDevice);
        connect(m_comNetwork, &ComNetwork::readTelnet, this, [this](const QString &text) { onReadTelnet(text); });
        connect(m_comNetwork, &ComNetwork::dataLinkUp, this, &ConnectDevicesWidget::onDataLinkUp);
        connect(m_comNetwork, &ComNetwork::commandLinkUp, this, &ConnectDevicesWidget::onCommandLinkUp);
        connect(m_comNetwork, &ComNetwork::linkFailed, this, &ConnectDevicesWidget::onChannelFailed);
        connect(m_comNetwork, &ComNetwork::linkClosed, this, &ConnectDevicesWidget::onLinkDown);
        connect(m_comNetwork, &ComNetwork::tcpError, this, &ConnectDevicesWidget::onTcpError);
        connect(m_comNetwork, &ComNetwork::SPortError, this, &ConnectDevicesWidget::onSerialError);
        connect(m_comNetwork, &ComNetwork::sendOpenFail, this, [this] { setLine(tr("USB连接失败")); });
    }
    if (m_gravcore) {
        connect(m_gravcore, &Gravcore::genPDataFinish, this, &ConnectDevicesWidget::onPreviewDataFinish);
        connect(m_gravcore, &Gravcore::genMDataFinish, this, &ConnectDevicesWidget::onMarkDataFinish);
        connect(m_gravcore, &Gravcore::genMDataFailed, this, &ConnectDevicesWidget::onGenerationFailed);
        connect(m_gravcore, &Gravcore::genPDataFailed, this, &ConnectDevicesWidget::onGenerationFailed);
        connect(m_gravcore, &Gravcore::jobRequested, this, &ConnectDevicesWidget::clearRefusal);
        connect(m_gravcore, &Gravcore::projectOpened, this, [this](bool ok, const QString &) {
            if (ok)
                clearRefusal();
        });
    }

    ScreenScaleManager::instance()->registerWidget(this);
}

ConnectDevicesWidget::~ConnectDevicesWidget()
{
    ScreenScaleManager::instance()->unregisterWidget(this);
}

void ConnectDevicesWidget::buildForm()
{
    setObjectName(QStringLiteral("ConnectDevicesWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(566, 96);
    setMinimumSize(0, 0);

    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setHorizontalSpacing(6);
    grid->setContentsMargins(0, 0, 0, 1);
    m_groupBox = new QGroupBox(this);
    m_groupBox->setObjectName(QStringLiteral("groupBox"));
    grid->addWidget(m_groupBox, 0, 0);

    auto *rows = new QVBoxLayout(m_groupBox);
    rows->setObjectName(QStringLiteral("verticalLayout"));
    rows->setSpacing(6);
    // Little room at the sides: the row shares the window's width with the position and fill bars.
    const QMargins margins = rows->contentsMargins();
    rows->setContentsMargins(2, margins.top(), 2, margins.bottom());

    auto *first = new QHBoxLayout;
    first->setObjectName(QStringLiteral("horizontalLayout_3"));
    m_label = new QLabel(tr("未连接设备"), m_groupBox);
    m_lineText = m_label->text();
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setMinimumSize(341, 16);
    m_label->setMaximumSize(16677215, 16677215);
    // A failure names its channel and port: on two lines where one is too short.
    m_label->setWordWrap(true);
    m_label->installEventFilter(this);
    m_statusLabel = new QLabel(m_groupBox);
    m_statusLabel->setObjectName(QStringLiteral("StatusLabel"));
    m_statusLabel->setMinimumSize(131, 20);
    m_statusLabel->setStyleSheet(QStringLiteral("border: 0px;"));
    first->addWidget(m_label, 1);
    first->addWidget(m_statusLabel);
    rows->addLayout(first);

    auto *second = new QHBoxLayout;
    second->setObjectName(QStringLiteral("horizontalLayout"));
    m_methodLabel = new QLabel(tr("设备连接方式："), m_groupBox);
    m_methodLabel->setObjectName(QStringLiteral("label_3"));
    m_methodLabel->setMinimumHeight(28);
    m_methodLabel->setContentsMargins(0, 0, 3, 0);
    m_methodCombo = new QComboBox(m_groupBox);
    m_methodCombo->setObjectName(QStringLiteral("ConnectionMethodCB"));
    m_methodCombo->addItem(tr("USB"));
    m_methodCombo->addItem(tr("网络"));
    m_methodCombo->setMinimumHeight(28);
    m_deviceLabel = new QLabel(tr("设备号："), m_groupBox);
    m_deviceLabel->setObjectName(QStringLiteral("label_2"));
    m_deviceLabel->setMinimumHeight(28);
    m_deviceLabel->setContentsMargins(0, 0, 3, 0);
    m_devicesCombo = new QComboBox(m_groupBox);
    m_devicesCombo->setObjectName(QStringLiteral("DevicesComboBox"));
    m_devicesCombo->setMinimumSize(121, 28);
    m_devicesCombo->setMaximumWidth(121);
    m_searchBtn = new QPushButton(tr("查找"), m_groupBox);
    m_searchBtn->setObjectName(QStringLiteral("pushButton"));
    m_searchBtn->setMinimumHeight(28);
    m_connectBtn = new QPushButton(tr("连接设备"), m_groupBox);
    m_connectBtn->setObjectName(QStringLiteral("ConnectBtn"));
    m_connectBtn->setMinimumHeight(28);
    // Labels keep their text width; the method combo takes what the row has left.
    m_methodLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    m_deviceLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    second->addWidget(m_methodLabel);
    second->addWidget(m_methodCombo, 1);
    second->addWidget(m_deviceLabel);
    second->addWidget(m_devicesCombo);
    second->addWidget(m_searchBtn);
    second->addWidget(m_connectBtn);
    rows->addLayout(second);

    connect(m_methodCombo, &QComboBox::currentIndexChanged, this,
            &ConnectDevicesWidget::on_ConnectionMethodCB_currentIndexChanged);
    connect(m_searchBtn, &QPushButton::clicked, this, &ConnectDevicesWidget::on_pushButton_clicked);
    connect(m_connectBtn, &QPushButton::clicked, this, &ConnectDevicesWidget::on_ConnectBtn_clicked);
}

void ConnectDevicesWidget::setLine(const QString &text)
{
    // The same state told again (a second dump's "connected") says nothing new: a refusal stays.
    if (!m_refusal.isEmpty() && text == m_lineText)
        return;
    m_lineText = text;
    m_refusal.clear();
    m_label->setToolTip(QString());
    m_label->setText(text);
    m_nothingFoundShown = false;
}

void ConnectDevicesWidget::showRefusal(const QString &reason)
{
    // One line however long the reason: the header keeps its height and the canvas its place.
    m_refusal = reason;
    // As rich text the tip wraps at the screen's width instead of running off it.
    m_label->setToolTip(QStringLiteral("<p>%1</p>").arg(reason.toHtmlEscaped()));
    m_nothingFoundShown = false;
    fitRefusal();
}

void ConnectDevicesWidget::fitRefusal()
{
    if (m_refusal.isEmpty())
        return;
    QString line = tr("任务被拒绝：%1").arg(m_refusal);
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    m_label->setText(m_label->fontMetrics().elidedText(line, Qt::ElideRight, m_label->contentsRect().width()));
}

void ConnectDevicesWidget::clearRefusal()
{
    if (m_refusal.isEmpty())
        return;
    m_refusal.clear();
    setLine(m_lineText);
}

bool ConnectDevicesWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_label && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
        fitRefusal();
    return QWidget::eventFilter(watched, event);
}

bool ConnectDevicesWidget::modelHas(const char *family) const
{
    return CommonApi::GlobalDevInfo.devModel.contains(QLatin1String(family));
}

// ---- stored settings --------------------------------------------------------------------------

void ConnectDevicesWidget::InitSystemSetting()
{
    if (!m_config)
        return;
    if (m_config->hasKey(QStringLiteral("System/GlobalParam"))) {
        m_globalParam = m_config->Get(SystemGroup, QStringLiteral("GlobalParam")).toMap();
        bool ok = false;
        const int size = m_config->Get(SystemGroup, QStringLiteral("SceneSize")).toInt(&ok);
        m_sceneSize = ok ? size : -1;
        connectMode = m_config->Get(SystemGroup, QStringLiteral("connectMode")).toInt() == 1 ? 1 : 0;
        CDW_LOG.debug() << "全局参数个数" << m_globalParam.size();
        CDW_LOG.debug() << "上一次连接的激光器场镜大小:" << m_sceneSize;
        if (m_gravcore) {
            if (!m_globalParam.isEmpty())
                m_gravcore->setGlobaDevParam(m_globalParam);
            m_gravcore->setSceneSize(m_sceneSize == -1 ? 110 : m_sceneSize);
            CDW_LOG.debug() << "设置视图大小";
        }
    } else {
        m_config->Set(SystemGroup, QStringLiteral("GlobalParam"), m_globalParam);
        m_config->Set(SystemGroup, QStringLiteral("SceneSize"), -1);
        m_config->Set(SystemGroup, QStringLiteral("connectMode"), connectMode);
        m_config->sync();
    }
    const QSignalBlocker block(m_methodCombo);
    m_methodCombo->setCurrentIndex(connectMode);
    m_searchBtn->setVisible(connectMode != 0);
}

QString ConnectDevicesWidget::deviceConnectPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/MarkConfig")
           + QStringLiteral("/") + QStringLiteral("DeviceConnect") + QStringLiteral(".ini");
}

void ConnectDevicesWidget::ReadSuccessedIp()
{
    const QString path = deviceConnectPath();
    if (!QFile::exists(path)) {
        CDW_LOG.debug() << "配置文件不存在";
        return;
    }
    QSettings ini(path, QSettings::IniFormat);
    m_lastIp = QHostAddress(ini.value(NetWorkGroup + QStringLiteral("/Ip")).toString());
    m_lastMac = ini.value(NetWorkGroup + QStringLiteral("/mac")).toString();
    CDW_LOG.debug() << "读取上一次ip内容：" << m_lastIp.toString();
    CDW_LOG.debug() << "读取上一次的Mac名称：" << m_lastMac;
}

void ConnectDevicesWidget::SaveSuccessedIp()
{
    const QString path = deviceConnectPath();
    CDW_LOG.debug() << "创建文件";
    if (!QFile::exists(path)) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.close();
            CDW_LOG.debug() << "配置文件创建成功";
        } else {
            CDW_LOG.debug() << " 创建配置文件失败";
        }
    }
    QSettings ini(path, QSettings::IniFormat);
    const int index = m_devicesCombo->currentIndex();
    if (index >= 0 && index < m_deviceList.size()) {
        const DeviceInfo &device = m_deviceList.at(index);
        ini.setValue(NetWorkGroup + QStringLiteral("/Ip"), device.ip.toString());
        ini.setValue(NetWorkGroup + QStringLiteral("/Name"), device.name);
        ini.setValue(NetWorkGroup + QStringLiteral("/mac"), device.mac);
        m_lastIp = device.ip;
        m_lastMac = device.mac;
    }
    ini.sync();
}

// ---- search and device list -----------------------------------------------------------------------

QString ConnectDevicesWidget::deviceItemText(const QString &model, const QString &mac)
{
    QString tail = mac;
    tail.remove(QLatin1Char(':'));
    return QStringLiteral("%1_%2").arg(model, tail.right(6));
}

void ConnectDevicesWidget::on_pushButton_clicked()
{
    m_autoConnectPending = false;
    if (!m_comNetwork)
        return;
    if (m_methodCombo->currentIndex() == 1) // USB, network
        m_comNetwork->setMode(ComNetwork::MODE_NETWORK);
    startSearch();
}

void ConnectDevicesWidget::startSearch()
{
    m_deviceList.clear();
    m_devicesCombo->clear();
    m_foundThisSearch = 0;
    if (m_comNetwork->findDevice()) {
        m_searchTimer->start();
    } else {
        m_searchTimer->stop();
        onSearchEnded();
    }
}

void ConnectDevicesWidget::onSearchEnded()
{
    if (m_deviceList.isEmpty()) {
        setLine(tr("未找到设备"));
        m_nothingFoundShown = true;
    }
}

void ConnectDevicesWidget::onFoundDevice(const dev_info &info)
{
    if (++m_foundThisSearch > MaxFoundDevices) {
        CDW_LOG.warning() << "discovery reply dropped: more than" << MaxFoundDevices << "boards answered";
        return;
    }
    if (m_nothingFoundShown)
        setLine(tr("未连接设备"));  // a late answer
    DeviceInfo device{info.model, info.ip, info.mac};
    const QString text = deviceItemText(device.name, device.mac);
    CDW_LOG.debug() << "设备名" << text;
    m_deviceList.append(device);
    CDW_LOG.debug() << "m_deviceList个数" << m_deviceList.size();
    {
        const QSignalBlocker block(m_devicesCombo);
        m_devicesCombo->addItem(text, QVariant::fromValue(device));
    }
    if (m_autoConnectPending && device.ip == m_lastIp && device.mac.compare(m_lastMac, Qt::CaseInsensitive) == 0) {
        m_autoConnectPending = false;
        AutoConnecting();
    }
}

void ConnectDevicesWidget::InitFindDevices()
{
    if (connectMode != 1 || !m_comNetwork)
        return;
    startSearch();
}

// ---- connecting -------------------------------------------------------------------------------------

void ConnectDevicesWidget::on_ConnectBtn_clicked()
{
    m_autoConnectPending = false;
    if (!m_comNetwork)
        return;
    if (m_methodCombo->currentIndex() != 0) {
        const int index = m_devicesCombo->currentIndex();
        if (index < 0 || index >= m_deviceList.size())
            return;
        const DeviceInfo device = m_devicesCombo->itemData(index).value<DeviceInfo>();
        CDW_LOG.debug() << "正在连接设备：" << device.name << "IP:" << device.ip.toString();
        connectToDevice(device.ip);
    } else {
        m_comNetwork->setMode(ComNetwork::MODE_USB);
        m_comNetwork->updateSerialPorts();
        m_comNetwork->sendTelnet(QByteArrayLiteral("$AI\n"));
    }
}

void ConnectDevicesWidget::connectToDevice(const QHostAddress &address)
{
    m_comNetwork->DestroyTelnet();
    m_comNetwork->connectTelnet(address);
    m_comNetwork->DestroyConnection();
    m_comNetwork->connectDevice(address);
    startReconnect();
}

void ConnectDevicesWidget::startReconnect()
{
    m_checkCount = 0;
    setLine(tr("正在连接网络，请稍等..."));
    m_checkTimer->start();
}

void ConnectDevicesWidget::checkConnection()
{
    if (bothChannelsUp()) {
        m_checkTimer->stop();
        onConnected();
        return;
    }
    if (m_checkCount++ == 3) {
        m_checkTimer->stop();
        setLine(channelFailureText(true));
        CDW_LOG.debug() << "重连失败，已达到最大重试次数";
    }
}

bool ConnectDevicesWidget::bothChannelsUp() const
{
    return m_comNetwork && m_comNetwork->isConnected() && m_comNetwork->isConnectedTelnet();
}

QString ConnectDevicesWidget::channelFailureText(bool countPending) const
{
    const auto failed = [countPending](ComNetwork::LinkState state) {
        if (state == ComNetwork::LinkState::Up)
            return false;
        return countPending || state != ComNetwork::LinkState::Opening;
    };
    const bool dataFailed = failed(m_comNetwork->dataLinkState());
    const bool commandFailed = failed(m_comNetwork->commandLinkState());
    if (dataFailed && !commandFailed)
        return tr("数据通道连接失败（端口%1）").arg(m_comNetwork->dataPort());
    if (commandFailed && !dataFailed)
        return tr("指令通道连接失败（端口%1）").arg(m_comNetwork->telnetPort());
    if (dataFailed && commandFailed)
        return tr("网络重连失败，请重试");
    return QString();
}

void ConnectDevicesWidget::onChannelFailed()
{
    // A lost link is told by the link-loss handling; here only a channel that did not come up.
    if (m_methodCombo->currentIndex() != 1)
        return;
    const QString text = channelFailureText(false);
    if (!text.isEmpty())
        setLine(text);
}

void ConnectDevicesWidget::onDataLinkUp()
{
    CDW_LOG.debug() << "注：网络设备连接成功";
    if (bothChannelsUp())
        onConnected();
    SaveSuccessedIp();
}

void ConnectDevicesWidget::onCommandLinkUp()
{
    m_loginRefused = false;
    m_comNetwork->sendTelnet(QByteArrayLiteral("$AI\n"));
    if (bothChannelsUp())
        onConnected();
}

void ConnectDevicesWidget::onLinkDown()
{
    // The board's last report no longer holds: a job shown as running would stay so for good.
    CommonApi::GlobaDevStatus[QStringLiteral("status")] = QStringLiteral("Disconnected");
    m_statusMap[QStringLiteral("status")] = QStringLiteral("Disconnected");
    m_statusLabel->setText(tr("状态：未连接"));
}

void ConnectDevicesWidget::onConnected()
{
    setLine(QStringLiteral("%1:%2").arg(tr("设备已连接"), m_devicesCombo->currentText()));
    // A link that was down says nothing of the board until its first status line.
    if (m_statusMap.value(QStringLiteral("status")).toString() == QLatin1String("Disconnected"))
        m_statusLabel->clear();
}

void ConnectDevicesWidget::endLink()
{
    // The link of the method left behind is closed: it would keep polling a board that the panel
    // no longer shows, and its loss would go unreported.
    m_checkTimer->stop();
    if (!m_comNetwork)
        return;
    const bool wasUp = m_comNetwork->isConnected() || m_comNetwork->isConnectedTelnet()
                       || m_comNetwork->dataLinkState() != ComNetwork::LinkState::Down
                       || m_comNetwork->commandLinkState() != ComNetwork::LinkState::Down
                       || m_comNetwork->GetSPortStatus();
    if (!wasUp)
        return;
    closeTipIfRunning(QStringLiteral("切换连接方式，当前激光器状态是运行状态，关闭标刻提示框"));
    m_comNetwork->DestroyTelnet();
    m_comNetwork->DestroyConnection();
    m_comNetwork->disconnectSerialPorts();
    setLine(tr("未连接设备"));
    onLinkDown();
}

bool ConnectDevicesWidget::CheckConnected()
{
    if (m_comNetwork && m_comNetwork->isConnected())
        return true;
    setLine(tr("正在连接网络 请稍等..."));
    if (m_comNetwork)
        m_comNetwork->reconnect();
    startRetry(RetryKind::Check);
    return false;
}

bool ConnectDevicesWidget::findDevice()
{
    if (m_lastIp.isNull()) {
        CDW_LOG.debug() << "没有保存的上次连接IP";
        return false;
    }
    for (int i = 0; i < m_deviceList.size(); ++i) {
        const DeviceInfo &device = m_deviceList.at(i);
        if (device.ip != m_lastIp)
            continue;
        // A board answering from the saved address with another MAC is not the saved board.
        if (!m_lastMac.isEmpty() && device.mac.compare(m_lastMac, Qt::CaseInsensitive) != 0)
            continue;
        const QSignalBlocker block(m_devicesCombo);
        m_devicesCombo->setCurrentIndex(i);
        CDW_LOG.debug() << "当前找到的设备名：" << deviceItemText(device.name, device.mac);
        CDW_LOG.debug() << "当前找到的IP:" << device.ip.toString() << " 对比上次连接的Ip：" << m_lastIp.toString();
        return true;
    }
    return false;
}

void ConnectDevicesWidget::AutoConnecting()
{
    if (connectMode != 1)
        return;
    // Both halves of the saved identity are needed: an address alone may now belong to another board.
    if (!m_lastMac.isEmpty() && findDevice())
        connectToDevice(m_lastIp);
    else
        setLine(tr("找不到上一次连接的设备，请检查设备是否在线"));
}

void ConnectDevicesWidget::on_ConnectionMethodCB_currentIndexChanged(int index)
{
    if (index < 0 || index > 1)
        return;
    endLink();
    // What the line said of the other method (a failed USB open) is no longer so.
    setLine(tr("未连接设备"));
    connectMode = index;
    if (m_config) {
        m_config->Set(SystemGroup, QStringLiteral("connectMode"), index);
        m_config->sync();
    }
    if (index == 1) {
        on_pushButton_clicked();
        m_searchBtn->setVisible(true);
    } else {
        m_searchTimer->stop();
        m_deviceList.clear();
        m_devicesCombo->clear();
        m_searchBtn->setVisible(false);
    }
}

// ---- wake-up reconnect --------------------------------------------------------------------------------

void ConnectDevicesWidget::initPowerEventHandling()
{
    m_wakeTimer = new QTimer(this);
    m_wakeTimer->setSingleShot(true);
    m_wakeTimer->setInterval(5000);
    connect(m_wakeTimer, &QTimer::timeout, this, [this] {
        m_reconnectPending = false;
        checkAndReconnect();
    });
    connect(PowerEventMonitor::instance(), &PowerEventMonitor::displayTurnedOn, this,
            &ConnectDevicesWidget::onDisplayTurnedOn);
}

void ConnectDevicesWidget::onDisplayTurnedOn()
{
    CDW_LOG.debug() << "显示器打开，准备检查USB连接";
    if (m_reconnectPending)
        return;
    m_reconnectPending = true;
    m_wakeTimer->start();
}

void ConnectDevicesWidget::checkAndReconnect()
{
    if (m_reconnectPending || !m_comNetwork)
        return;
    m_reconnectPending = true;
    const bool dataUp = m_comNetwork->isConnected();
    if (connectMode == 0) {
        if (m_comNetwork->GetSPortStatus() || !dataUp) {
            CDW_LOG.debug() << "息屏自动重连";
            on_ConnectBtn_clicked();
        }
    } else if (!dataUp) {
        // A live network link is left alone: reconnecting it would drop a running job.
        CDW_LOG.debug() << "息屏自动重连";
        on_ConnectBtn_clicked();
    }
    m_reconnectPending = false;
}
